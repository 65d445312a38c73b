#pragma once

#include <istream>
#include <string>

namespace veltrane {

// A destination equal to this name sends the passwords to standard output.
inline constexpr char console_sentinel[] = "zon_cout";

inline constexpr char default_file_name[] = "passwords.txt";

// Asks where the passwords of this pass go: "0" the screen, "1" the default
// file, any other answer is taken as a file name. The end of input gives an
// empty name. On Windows a name may be written in double quotes
// (read_destination with quotes).
std::string ask_destination();

// The destination an answer read from `in` gives, as above. With `quotes`, an
// answer in double quotes is always a file's name ("0" names a file 0), and
// one whose quote the line or the input does not close gives what was typed,
// its opening quote first: a name no file has where file names are quoted
// (none holds a double quote), which deliver refuses, naming what was typed
// (unclosed_quote).
std::string read_destination(std::istream& in, bool quotes);

// Whether `destination`, an answer read with `quotes`, is one whose double
// quote was not closed.
inline bool unclosed_quote(const std::string& destination, bool quotes) {
  return quotes && !destination.empty() && destination[0] == '"';
}

}  // namespace veltrane
