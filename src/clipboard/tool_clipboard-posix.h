#pragma once

#include "clipboard/clipboard_tools-posix.h"
#include "clipboard/tool_process-posix.h"
#include "os/secret_memory.h"

namespace veltrane {

// What a tool does with the clipboard of the display the environment names.

// Puts `text` into the clipboard.
tool_end copy_with(clipboard_tool tool, const wiped_string& text);

// Whether the clipboard holds `text`, byte for byte, as the tool reads it
// back: false when it holds another text or none, when the tool fails (the
// display gone among other things), or when it has not written the text
// within `seconds`.
bool holds_text(clipboard_tool tool, const wiped_string& text, int seconds);

// Whether the clipboard comes to hold `text` within `seconds`, read back
// again and again: a tool ends before the process it leaves serving the
// clipboard owns it.
bool comes_to_hold(clipboard_tool tool, const wiped_string& text, int seconds);

// What copying a text came to: how the tool's last run ended, and whether
// the clipboard came to hold the text.
struct copy_outcome {
  tool_end end;
  bool taken = false;
};

// Copies `text` with `tool` until the clipboard holds it. Now and then a
// tool ends well and the process it leaves never comes to own the
// clipboard (xsel, for one, owns it with the time it started at, and gives
// up when another owner came in since): when the clipboard has not come to
// hold the text within `seconds` (comes_to_hold) the tool is run again,
// copy_attempts runs in all. It stops at a run that fails.
constexpr int copy_attempts = 2;
copy_outcome copy_until_held(clipboard_tool tool, const wiped_string& text, int seconds);

// Empties the clipboard if it holds `text`, and only then (holds_text);
// true when it was emptied. Between the reading back and the clearing
// another text may come in: the tools leave no way to do both at once.
bool clear_if_holding(clipboard_tool tool, const wiped_string& text, int seconds);

}  // namespace veltrane
