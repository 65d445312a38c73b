#pragma once
#include <windows.h>

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>

namespace veltrane {

// The stream buffer of a standard stream that is a console. The program's
// texts (code page 932 bytes) reach the console as the characters they stand
// for, through its wide-character interface, whatever the console's code
// page; each line feed becomes CR LF as in text mode. Installs itself on
// `stream` and puts the stream's own buffer back when it goes.
class console_output : public std::streambuf {
 public:
  console_output(std::ostream& stream, HANDLE console);
  ~console_output() override;
  console_output(const console_output&) = delete;
  console_output& operator=(const console_output&) = delete;

  // Bytes that are data, not text: each one is shown as a character of its
  // own (as the system's ANSI code page has it when it stands alone there),
  // never merged with its neighbour into a double-byte character.
  bool write_data(const char* bytes, std::size_t size);

  // UTF-8 text that is data (words the user's list holds): shown as the
  // characters it encodes. `bytes` ends where a character ends.
  bool write_utf8(const char* bytes, std::size_t size);

 protected:
  int_type overflow(int_type byte) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;

 private:
  // Shows the text bytes held so far: all of them, or all but a lead byte
  // at the end whose second byte is still to come.
  bool show_text(bool all);
  bool show(const std::wstring& characters);

  std::ostream& stream_;
  std::streambuf* previous_;
  HANDLE console_;
  std::string text_;
  wchar_t data_characters_[256];
};

}  // namespace veltrane
