#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "console/console_streams.h"

namespace veltrane {

// Where a pass sends what it writes, and how it reports the end.
struct delivery {
  std::string destination;        // the console sentinel or a file name
  bool failure_ends_run = false;  // a file that fails ends the run (below)
  bool quiet = false;             // no completion message
  name_source name = name_source::answer;  // whence the file's name came
};

// The destination of a pass: the file of `--output` when there is one, the
// console for a run the command line settles, otherwise the user's answer.
std::string pick_destination(const std::string& output_file, bool command_line_run);

// Hands the sink of `where` to `job`, which returns false when a write
// failed: standard output for the console sentinel, otherwise the file
// (created owner-only, or emptied), followed by the completion message
// unless quiet. Returns 0 when delivered, 1 when not. A file that does not
// open or fails in writing is reported on standard output, as the dialogue
// does; with `failure_ends_run` it throws std::runtime_error instead, with a
// message that names the file and the reason. A random source that fails
// while `job` draws ends the run with std::runtime_error and the user's
// message, to whichever sink.
std::int32_t deliver(const delivery& where, const std::function<bool(std::ostream&)>& job);

}  // namespace veltrane
