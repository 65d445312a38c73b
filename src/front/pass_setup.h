#pragma once

#include <ostream>
#include <string>

#include "cli/command_line.h"
#include "output/deliver.h"
#include "output/run_mode.h"

namespace veltrane {

// How the run goes: on the command line alone, asking nothing, when it
// gives three positional arguments, or two with an option that lets two
// settle it (--all-symbols, --no-symbols, --words); otherwise as the
// dialogue.
run_mode run_mode_of(const command_line& command);

// Where a pass delivers and how: the clipboard for --copy, the file of
// --output (always a file), the console for a run the command line settles,
// otherwise the user's answer to the destination question (asked here; 0
// and the console sentinel are the console). A failure of a run the command
// line settles is left to the run to tell as it ends; --quiet drops the
// completion message; the word list file is never written.
delivery pass_delivery(const command_line& command, run_mode mode);

// The word list file the run reads, which no pass may write; empty for a
// built-in list or a run of passwords.
std::string list_file(const command_line& command);

// Where a pass shows the strength of what it writes: standard error on the
// command line, which leaves standard output to the secrets, standard output
// in the dialogue.
std::ostream& strength_stream(run_mode mode);

}  // namespace veltrane
