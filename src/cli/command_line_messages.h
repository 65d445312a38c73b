#pragma once

#include <string>

#include "cli/command_line.h"

namespace veltrane {

// An argument of the command line as a message quotes it.
std::string quoted_argument(const std::string& text);

// The message for a command line that is refused, or names an option the
// program does not know (without the usage).
std::string refusal_message(const command_line& command);

// Writes a line to standard error for each positional argument that is
// ignored, and for a symbol text that names an option.
void warn_of_unused_arguments(const command_line& command);

}  // namespace veltrane
