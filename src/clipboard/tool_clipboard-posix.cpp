/*
 * Copies, reads back and clears by running a tool for each step. Reading back through holds_text
 * is the measure of success: copy_until_held waits on it after a copy, and clear_if_holding asks
 * it before emptying anything.
 */
#include "clipboard/tool_clipboard-posix.h"

#include <time.h>

#include <optional>

namespace veltrane {

tool_end copy_with(clipboard_tool tool, const wiped_string& text) { return run_feeding(copy_command(tool), &text); }

bool holds_text(clipboard_tool tool, const wiped_string& text, int seconds) {
  const std::optional<wiped_string> held = run_reading(paste_command(tool), text.size(), seconds);
  return held && *held == text;
}

bool comes_to_hold(clipboard_tool tool, const wiped_string& text, int seconds) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const time_t deadline = now.tv_sec + seconds;
  for (;;) {
    // Read before the time is looked at, so there is at least one try even with `seconds` 0. A
    // read begun just before the deadline has its own `seconds` to run.
    if (holds_text(tool, text, seconds)) return true;
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (now.tv_sec >= deadline) return false;
    const timespec pause{0, 10 * 1000 * 1000};
    nanosleep(&pause, nullptr);
  }
}

copy_outcome copy_until_held(clipboard_tool tool, const wiped_string& text, int seconds) {
  copy_outcome outcome;
  for (int run = 0; run < copy_attempts && !outcome.taken; ++run) {
    outcome.end = copy_with(tool, text);
    // Leaves `taken` false and `end` telling how the run failed.
    if (!outcome.end.succeeded()) break;
    outcome.taken = comes_to_hold(tool, text, seconds);
  }
  return outcome;
}

bool clear_if_holding(clipboard_tool tool, const wiped_string& text, int seconds) {
  if (!holds_text(tool, text, seconds)) return false;
  return run_feeding(clear_command(tool), nullptr).succeeded();
}

}  // namespace veltrane
