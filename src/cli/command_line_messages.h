#pragma once

#include <string>

#include "cli/command_line.h"

namespace veltrane {

// An argument of the command line as a message quotes it.
std::string quoted_argument(const std::string& text);

// The message for a command line that is refused (without the usage), or
// names an option the program does not know (with the option it most likely
// means, and where the options are listed).
std::string refusal_message(const command_line& command);

// Writes a message to standard error for each positional argument that is
// ignored, for a symbol text that names an option, and for one in
// apostrophes where the platform's shells hand them over (cmd).
void warn_of_unused_arguments(const command_line& command);

}  // namespace veltrane
