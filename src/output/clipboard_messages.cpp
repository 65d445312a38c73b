/*
 * Turns the outcome of a clipboard copy into a line for the user. The texts come from the output
 * texts, and with_values fills in named places such as {tool} or {seconds}; nothing is printed
 * here, so the caller decides where the line goes.
 */
#include "output/clipboard_messages.h"

#include "console/text_places.h"
#include "output/output_texts.h"

namespace veltrane {

std::string copied_message(std::int32_t clear_after) {
  if (clear_after == 0) return uncleared_copy_message();
  return with_values(cleared_copy_message(), {{"seconds", std::to_string(clear_after)}});
}

std::string clipboard_failure_message(const clipboard_failure& failure) {
  switch (failure.trouble()) {
    case clipboard_trouble::no_display:
      return no_display_message();
    case clipboard_trouble::no_wayland_tool:
      return no_wayland_tool_message();
    case clipboard_trouble::no_x11_tool:
      return no_x11_tool_message();
    case clipboard_trouble::no_tool:
      return no_clipboard_tool_message();
    case clipboard_trouble::tool_failed:
      // A non-zero signal number takes precedence; the exit status is reported only when that
      // number is 0.
      if (failure.signal_number() != 0) {
        return with_values(tool_signal_message(),
                           {{"tool", failure.tool()}, {"signal", std::to_string(failure.signal_number())}});
      }
      return with_values(tool_exit_message(),
                         {{"tool", failure.tool()}, {"status", std::to_string(failure.exit_code())}});
    case clipboard_trouble::not_taken:
      return with_values(not_taken_message(), {{"tool", failure.tool()}});
    case clipboard_trouble::no_clipboard:
      return busy_clipboard_message();
    // Leaves the switch for the return below it, which also gives a value outside these cases a
    // message.
    case clipboard_trouble::no_waiter:
      break;
  }
  return no_waiter_message();
}

}  // namespace veltrane
