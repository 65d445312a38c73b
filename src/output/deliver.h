#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "console/console_streams.h"
#include "output/destination.h"
#include "output/outcome.h"
#include "output/run_mode.h"

namespace veltrane {

// Where a pass sends what it writes, and how it reports the end.
struct delivery {
  destination to;                          // the console or a file
  bool run_tells_failure = false;          // a failure is the caller's to tell (below)
  bool quiet = false;                      // no completion message
  name_source name = name_source::answer;  // whence the file's name came
  std::string kept = {};                   // a file the job reads, never written (none when empty)
  bool last_pass = false;                  // the run ends with this pass: nothing outlives it
};

// The destination of a pass: the file of `--output` when there is one, the
// console for a run the command line settles, otherwise the user's answer.
destination pick_destination(const std::string& output_file, run_mode mode);

// What a pass writes, into the sink it is handed; false when a write failed.
using write_job = std::function<bool(std::ostream&)>;

// Hands the sink of `where` to `job`, which returns false when a write
// failed: standard output for the console, otherwise a private file that
// takes the destination's name once written whole (private_file), followed
// by the completion message unless quiet. Returns delivered, or failed with
// the user's message: for the console, that standard output cannot be
// written, which the run tells once as it ends; for a file that is refused,
// does not open, fails in writing or cannot replace the target, the file's
// name and the reason, told on standard error, and on standard output as
// the dialogue tells it, unless `run_tells_failure`. A random source that fails while `job` draws ends the run with
// std::runtime_error and the user's message, to whichever sink; the target
// is then left as it was, as it is when anything else is thrown. Unless it
// is the `last_pass`, the stack below and standard output's buffer are
// wiped before it returns, so that the passes after it find nothing of its
// secrets there.
outcome deliver(const delivery& where, const write_job& job);

// The message that refuses the file of `where` for being the file it keeps
// (a word list read for the job), known before anything is asked; empty
// when the two are not one file.
std::string kept_file_refusal(const delivery& where);

}  // namespace veltrane
