#pragma once

#include "cli/command_line.h"
#include "output/outcome.h"
#include "output/run_mode.h"

namespace veltrane {

// One pass of passwords; returns how it ended: delivered, failed (as
// write_passwords), or refused when in the dialogue its rules cannot be met,
// which it says in place of the passwords. The positional arguments give the length, the count and, on the
// command line, the symbols; the length and the count are asked for when
// missing, and in the dialogue the symbols too, unless --all-symbols or
// --no-symbols settles them. On the command line (`mode`), rules that cannot
// be met throw usage_error, and the strength goes to standard error; in the
// dialogue it comes before the destination question.
outcome run_password_pass(const command_line& command, run_mode mode);

}  // namespace veltrane
