#pragma once

#include "front/command_line.h"
#include "output/deliver.h"

namespace veltrane {

// Whether the command line settles the whole run, so that nothing is asked:
// three positional arguments, or two with an option that lets two settle it
// (--all-symbols, --words).
bool settles_the_run(const command_line& command);

// Where a pass delivers and how: the file of --output, the console for a run
// the command line settles, otherwise the user's answer to the destination
// question (asked here). A file that fails ends a run the command line
// settles; --quiet drops the completion message.
delivery pass_delivery(const command_line& command, bool command_line_run);

}  // namespace veltrane
