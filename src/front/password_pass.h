#pragma once

#include "cli/command_line.h"
#include "output/run_mode.h"

namespace veltrane {

// One pass of passwords; returns whether it delivered them (a pass of the
// dialogue whose rules cannot be met says why, delivers nothing and fails
// nothing). The positional arguments give the length, the count and, on the
// command line, the symbols; the length and the count are asked for when
// missing, and in the dialogue the symbols too, unless --all-symbols or
// --no-symbols settles them. On the command line (`mode`), rules that cannot
// be met throw usage_error, and the strength goes to standard error; in the
// dialogue it comes before the destination question.
bool run_password_pass(const command_line& command, run_mode mode);

}  // namespace veltrane
