#pragma once

#include <string>

namespace veltrane {

// A destination equal to this name sends the passwords to standard output.
inline constexpr char console_sentinel[] = "zon_cout";

inline constexpr char default_file_name[] = "passwords.txt";

// Asks where the passwords of this pass go: "0" the screen, "1" the default
// file, any other answer is taken as a file name. The end of input gives an
// empty name.
std::string ask_destination();

}  // namespace veltrane
