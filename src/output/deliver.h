#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "console/console_streams.h"
#include "output/run_mode.h"

namespace veltrane {

// Where a pass sends what it writes, and how it reports the end.
struct delivery {
  std::string destination;                 // a file name, unless `console`
  bool failure_ends_run = false;           // a file that fails ends the run (below)
  bool quiet = false;                      // no completion message
  name_source name = name_source::answer;  // whence the file's name came
  bool console = false;                    // standard output instead of a file
  std::string kept = {};                   // a file the job reads, never written (none when empty)
  bool last_pass = false;                  // the run ends with this pass: nothing outlives it
  bool clipboard = false;                  // the system's clipboard instead of a file (below)
  std::int32_t clear_after = 45;           // the clipboard's seconds until it is cleared; 0: never
  bool report_on_standard_error = false;   // the clipboard's line there (a command-line run)
};

// The delivery to `destination` as the dialogue names it: the console for
// the console sentinel, otherwise the file of that name.
delivery delivery_to(const std::string& destination);

// The destination of a pass: the file of `--output` when there is one, the
// console for a run the command line settles, otherwise the user's answer.
std::string pick_destination(const std::string& output_file, run_mode mode);

// What a pass writes, into the sink it is handed; false when a write failed.
using write_job = std::function<bool(std::ostream&)>;

// Hands the sink of `where` to `job`, which returns false when a write
// failed: standard output for the console, the clipboard's text for the
// clipboard, otherwise a private file that takes the destination's name
// once written whole (private_file), followed by the completion message
// unless quiet. For the clipboard the job's lines are gathered, wiped when
// done, and copied without the last line end (clipboard_text.h), and the
// line that says so and when it is cleared takes the completion message's
// place (on standard error with `report_on_standard_error`); a clipboard
// that cannot be reached is reported before the job draws anything, and a
// failing one as a failing file is. Returns 0 when delivered, 1 when
// not. A file that is refused, does not open, fails in writing or cannot
// replace the target is reported on standard output, as the dialogue does,
// and on standard error with the file's name and the reason; with
// `failure_ends_run` it throws std::runtime_error with that message
// instead. A random source that fails while `job` draws ends the run with
// std::runtime_error and the user's message, to whichever sink; the target
// is then left as it was, as it is when anything else is thrown. Unless it
// is the `last_pass`, the stack below and standard output's buffer are
// wiped before it returns, so that the passes after it find nothing of its
// secrets there.
std::int32_t deliver(const delivery& where, const write_job& job);

// Throws std::runtime_error with the user's message (what is missing and
// what to install) when the clipboard cannot be reached.
void require_clipboard();

// Throws usage_error, with the user's message, when `where` is the
// clipboard and a job's text of up to `bytes` bytes (of the bytes of
// `pool`, a password job's) cannot be copied: more than clipboard_limit
// bytes, or bytes outside ASCII.
void refuse_what_cannot_be_copied(const delivery& where, std::uint64_t bytes, const std::string& pool = {});

// The message that refuses the file of `where` for being the file it keeps
// (a word list read for the job), known before anything is asked; empty
// when the two are not one file.
std::string kept_file_refusal(const delivery& where);

}  // namespace veltrane
