#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <utility>

namespace veltrane {

// The answer to the destination question that, typed as a file's name,
// sends the passwords to standard output, as the answer 0 does.
inline constexpr char console_sentinel[] = "zon_cout";

inline constexpr char default_file_name[] = "passwords.txt";

// Where a pass writes: standard output, a file, or the system's clipboard.
enum class destination_kind : std::uint8_t { console, file, clipboard };

// Where a pass writes, and for a file the file's name.
struct destination {
  destination_kind kind = destination_kind::file;
  std::string file;
};

inline destination console_destination() { return {destination_kind::console, std::string()}; }
inline destination file_destination(std::string name) { return {destination_kind::file, std::move(name)}; }
inline destination clipboard_destination() { return {destination_kind::clipboard, std::string()}; }

// Asks where the passwords of this pass go: "0" or the console sentinel the
// screen, "1" the default file, any other answer is taken as a file name.
// The end of input gives a file with an empty name. On Windows a name may
// be written in double quotes (read_destination with quotes).
destination ask_destination();

// The destination an answer read from `in` gives, as above. With `quotes`, an
// answer in double quotes is always a file's name ("0" names a file 0), and
// one whose quote the line or the input does not close gives what was typed,
// its opening quote first: a name no file has where file names are quoted
// (none holds a double quote), which deliver refuses, naming what was typed
// (unclosed_quote).
destination read_destination(std::istream& in, bool quotes);

// Whether `destination`, an answer read with `quotes`, is one whose double
// quote was not closed.
inline bool unclosed_quote(const std::string& destination, bool quotes) {
  return quotes && !destination.empty() && destination[0] == '"';
}

}  // namespace veltrane
