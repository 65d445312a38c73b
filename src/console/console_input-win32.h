#pragma once
#include <windows.h>

#include <istream>
#include <streambuf>
#include <string>

namespace veltrane {

// The stream buffer of standard input when it is a console. The answers are
// read as the characters typed, through the console's wide-character
// interface, and handed on as their UTF-8 bytes, whatever the console's code
// page. As in text mode, CR LF becomes LF and Ctrl-Z ends the input. Installs
// itself on `stream` and puts the stream's own buffer back when it goes.
class console_input : public std::streambuf {
 public:
  console_input(std::istream& stream, HANDLE console);
  ~console_input() override;
  console_input(const console_input&) = delete;
  console_input& operator=(const console_input&) = delete;

 protected:
  int_type underflow() override;

 private:
  // Reads the next characters the console delivers; false once input ended.
  bool read_more();

  std::istream& stream_;
  std::streambuf* previous_;
  HANDLE console_;
  std::string bytes_;
  std::wstring held_;  // a high surrogate whose pair is still to come
  bool ended_ = false;
};

}  // namespace veltrane
