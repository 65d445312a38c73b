#pragma once

#include "cli/command_line.h"

namespace veltrane {

// The command line with its symbol texts, argument 3 and the value of
// --exclude, as the bytes the pool is made of (in_code_page: on Windows the
// ANSI code page's). Throws usage_error with the user's message,
// naming the argument and the character, when the code page lacks one.
command_line with_symbols_in_code_page(command_line command);

}  // namespace veltrane
