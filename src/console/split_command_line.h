#pragma once

#include <string>
#include <vector>

namespace veltrane {

// Splits a Windows command line into its arguments by the C runtime's rules,
// the program's name first: arguments are parted by spaces and tabs outside
// double quotes; 2n backslashes before a double quote give n backslashes and
// the quote opens or closes a quoted part, 2n + 1 give n backslashes and a
// literal quote, and backslashes before anything else stay as they are; two
// quotes within a quoted part give one literal quote. The program's name runs
// to the first space or tab outside quotes and keeps its backslashes. The
// rules look at ASCII bytes only, so the line may be UTF-8.
std::vector<std::string> split_command_line(const std::string& line);

}  // namespace veltrane
