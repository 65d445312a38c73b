#pragma once

#include <string>
#include <vector>

namespace veltrane {

// The command line's arguments as the program reads them, the program's name
// first: on POSIX the bytes the process received; on Windows the characters
// of the command line as the system holds it (UTF-16), split as the C runtime
// splits them, in UTF-8, so that no character is lost to the ANSI code page.
std::vector<std::string> program_arguments(int argument_count, char** argument_vector);

// A symbol text of the command line as the pool's bytes: on Windows each
// character as the ANSI code page writes it, with nothing standing in for a
// character the code page lacks; on POSIX the bytes as they are.
struct code_page_text {
  std::string bytes;
  char32_t missing = 0;  // the first character the code page lacks; 0 for none
};
code_page_text in_code_page(const std::string& argument);

// An argument as it can stand inside a message of the program: on Windows in
// code page 932, in which the texts are written there, with '?' for a
// character it lacks; on POSIX as it is.
std::string argument_in_texts(const std::string& argument);

}  // namespace veltrane
