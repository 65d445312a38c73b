#pragma once

#include <string>

#include "front/command_line.h"

namespace veltrane {

// The message for a command line that is refused (without the usage).
std::string refusal_message(const command_line& command);

// Writes a line to standard error for each positional argument that is
// ignored, and for a symbol text that names an option.
void warn_of_unused_arguments(const command_line& command);

// Writes a line to standard error for each numeric argument with text after
// its digits: the argument, the value it is read as, and the text ignored.
void warn_of_text_after_numbers(const command_line& command);

}  // namespace veltrane
