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
  destination to;                          // the console, a file or the clipboard
  bool run_tells_failure = false;          // a failure is the caller's to tell (below)
  bool quiet = false;                      // no completion message
  name_source name = name_source::answer;  // whence the file's name came
  std::string kept = {};                   // a file the job reads, never written (none when empty)
  bool last_pass = false;                  // the run ends with this pass: nothing outlives it
  std::int32_t clear_after = 45;           // the clipboard's seconds until it is cleared; 0: never
  bool report_on_standard_error = false;   // the clipboard's line there (a command-line run)
};

// The destination of a pass: the file of `--output` when there is one, the
// console for a run the command line settles, otherwise the user's answer.
destination pick_destination(const std::string& output_file, run_mode mode);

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
// that cannot be reached is reported before the job draws anything.
// Returns delivered, or failed with the user's message: for the console,
// that standard output cannot be written, which the run tells once as it
// ends; for a file that is refused, does not open, fails in writing or
// cannot replace the target, the file's name and the reason, and for a
// clipboard that fails, what failed. Unless `run_tells_failure`, those are
// told at once, on standard error, and for a file on standard output too,
// as the dialogue tells it. A random source that fails while `job` draws
// ends the run with std::runtime_error and the user's message, to whichever
// sink; the target is then left as it was, as it is when anything else is
// thrown. Unless it is the `last_pass`, the stack below and standard
// output's buffer are wiped before it returns, so that the passes after it
// find nothing of its secrets there.
outcome deliver(const delivery& where, const write_job& job);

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
