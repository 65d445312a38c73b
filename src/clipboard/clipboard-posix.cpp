#include <errno.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "clipboard/clipboard.h"
#include "clipboard/clipboard_tools-posix.h"
#include "clipboard/tool_clipboard-posix.h"
#include "clipboard/tool_process-posix.h"
#include "clipboard/waiter_call.h"

namespace veltrane {

namespace {

// The waiter's descriptors: the text comes in on the first, preceded by its
// size, and the end of that pipe then starts the waiting; one byte goes back
// on the second once the text is in.
constexpr int text_descriptor = 3;
constexpr int answer_descriptor = 4;

// How long the waiter gives a tool to write the clipboard's text back, and
// how long the copy gives the clipboard to hold what the tool was handed.
constexpr int read_back_seconds = 10;
constexpr int taking_seconds = 3;

bool read_whole(int fd, void* at, std::size_t size) {
  char* bytes = static_cast<char*>(at);
  while (size > 0) {
    const ssize_t got = read(fd, bytes, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

// Starts the waiter, hands it the text and waits until it holds it. The
// descriptor returned is the text pipe's end, whose closing (or this
// process's end) starts the waiter's time. Throws clipboard_failure
// (no_waiter) when it did not start or did not take the text.
owned_descriptor start_waiter(clipboard_tool tool, const wiped_string& text, std::int32_t seconds) {
  int text_ends[2], answer_ends[2];
  if (!make_pipe(text_ends)) throw clipboard_failure(clipboard_trouble::no_waiter);
  owned_descriptor text_in(text_ends[0]), text_out(text_ends[1]);
  if (!make_pipe(answer_ends)) throw clipboard_failure(clipboard_trouble::no_waiter);
  owned_descriptor answer_in(answer_ends[0]), answer_out(answer_ends[1]);
  program_start how;
  how.extra = {text_in.get(), answer_out.get()};
  how.own_session = true;
  // The program itself, run again: a fork would copy a process that may
  // have had threads, and with them the state of locks they held.
  const tool_command self{"veltrane", waiter_arguments({seconds, tool_name(tool)}), "/proc/self/exe"};
  const pid_t id = start_program(self, how);
  text_in.close_now();
  answer_out.close_now();
  // What was started forks the waiter and ends at once, so that no ended
  // waiter is left for this process to reap however long it runs.
  if (id < 0 || !wait_for(id).succeeded()) throw clipboard_failure(clipboard_trouble::no_waiter);
  const std::uint64_t size = text.size();
  char answer = 0;
  if (!write_whole(text_out.get(), reinterpret_cast<const char*>(&size), sizeof size) ||
      !write_whole(text_out.get(), text.data(), text.size()) || !read_whole(answer_in.get(), &answer, 1)) {
    throw clipboard_failure(clipboard_trouble::no_waiter);
  }
  return text_out;
}

// The text the waiter is handed; nothing when it does not come whole.
std::optional<wiped_string> received_text() {
  std::uint64_t size = 0;
  if (!read_whole(text_descriptor, &size, sizeof size) || size > clipboard_limit) return std::nullopt;
  wiped_string text(static_cast<std::size_t>(size), '\0');
  if (size > 0 && !read_whole(text_descriptor, &text[0], text.size())) return std::nullopt;
  return text;
}

// Sleeps `seconds` of the clock that goes on while the machine sleeps too,
// where there is one.
void sleep_for(std::int32_t seconds) {
  clockid_t clock = CLOCK_BOOTTIME;
  timespec until{};
  if (clock_gettime(clock, &until) != 0) {
    clock = CLOCK_MONOTONIC;
    clock_gettime(clock, &until);
  }
  until.tv_sec += seconds;
  while (clock_nanosleep(clock, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

}  // namespace

void check_clipboard() { choose_tool(process_environment()); }

void copy_to_clipboard(const wiped_string& text, std::int32_t clear_after) {
  const clipboard_tool tool = choose_tool(process_environment());
  // The waiter holds the text before the clipboard does: however this run
  // ends after the copy, the clipboard is cleared.
  owned_descriptor waiter = clear_after > 0 ? start_waiter(tool, text, clear_after) : owned_descriptor();
  // The tools end before the process they leave behind owns the clipboard;
  // only the clipboard read back says that it took the text.
  const copy_outcome copy = copy_until_held(tool, text, taking_seconds);
  // A tool that failed may have copied the text all the same; the waiter
  // clears it then, as it clears only its own.
  waiter.close_now();
  if (!copy.end.succeeded()) {
    throw clipboard_failure(clipboard_trouble::tool_failed, tool_name(tool), copy.end.exit_code,
                            copy.end.signal_number);
  }
  if (!copy.taken) throw clipboard_failure(clipboard_trouble::not_taken, tool_name(tool));
}

int run_clipboard_waiter(int argument_count, char** argument_vector) {
  const std::optional<waiter_call> call =
      read_waiter_call(std::vector<std::string>(argument_vector + 1, argument_vector + argument_count));
  const std::optional<clipboard_tool> tool = call ? tool_named(call->word) : std::nullopt;
  if (!tool) return 2;
  const pid_t waiter = fork();
  if (waiter < 0) return 1;
  if (waiter > 0) _exit(0);
  // The waiter holds no folder of the user's.
  if (chdir("/") != 0) return 1;
  const std::optional<wiped_string> text = received_text();
  if (!text) return 1;
  const char received = 1;
  const bool answered = write_whole(answer_descriptor, &received, 1);
  close(answer_descriptor);
  if (!answered) return 1;
  // The copy is made; the pipe's end, or that of the program, says so.
  char more = 0;
  while (read(text_descriptor, &more, 1) < 0 && errno == EINTR) {
  }
  close(text_descriptor);
  sleep_for(call->seconds);
  // A clipboard that cannot be read back (another text there, none, or the
  // display gone) is left as it is.
  clear_if_holding(*tool, *text, read_back_seconds);
  return 0;
}

}  // namespace veltrane
