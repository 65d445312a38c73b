#pragma once
#include <cstddef>
#include <fstream>
#include <ostream>
#include <string>

namespace veltrane {

// The start-up choices of the console, made once before anything is read or
// written: the encoding of the program's own texts and, on Windows, the
// wide-character interface for the standard streams that are consoles.
void settle_console();

// Writes bytes that are data, not texts of the program (the passwords), to
// `sink`: as they are, except on a Windows console, which shows each byte as
// a character of its own. False, and `sink` failed, when the write fails.
bool write_data(std::ostream& sink, const char* bytes, std::size_t size);

// Writes bytes that are UTF-8 text of the user's, not texts of the program
// (the words of passphrases and their separators), to `sink`: as they are,
// except on a Windows console, which shows the characters they encode (a
// byte that is no part of valid UTF-8 as U+FFFD). `bytes` ends where a
// character ends. False, and `sink` failed, when the write fails.
bool write_utf8_data(std::ostream& sink, const char* bytes, std::size_t size);

// Whether a file name typed as an answer may be written in double quotes, so
// that it can hold spaces: on Windows, where a file name never holds a
// double quote; not on POSIX.
bool quoted_file_names();

// Where a file's name comes from: an answer to a question, or a command-line
// argument.
enum class name_source { answer, argument };

// The file name `name` as it can stand inside a message of the program: on
// Windows a name in UTF-8 (an argument, or an answer typed on a console) in
// code page 932, as argument_in_texts gives it; otherwise as it is.
std::string file_name_in_texts(const std::string& name, name_source source);

// Opens for reading, in binary, the file an argument names: by its bytes on
// POSIX, by its characters (UTF-8) on Windows.
std::ifstream open_argument_file(const std::string& name);

}  // namespace veltrane
