#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "os/secret_memory.h"

namespace veltrane {

// Why the clipboard did not take a text. The room keeps no texts of its
// own: the writer's delivery turns each into the user's message.
enum class clipboard_trouble {
  no_display,       // neither WAYLAND_DISPLAY nor DISPLAY is set
  no_wayland_tool,  // WAYLAND_DISPLAY alone, and no wl-copy and wl-paste
  no_x11_tool,      // DISPLAY alone, and neither xclip nor xsel
  no_tool,          // both, and none of the tools
  tool_failed,      // `tool` ended with `exit_code`, or by `signal_number`
  not_taken,        // `tool` ended well, but the clipboard does not hold the text
  no_clipboard,     // the clipboard could not be opened (Windows)
  no_waiter,        // the process that clears it later could not be started
};

// A clipboard that did not take a text; nothing of it is left there.
class clipboard_failure : public std::runtime_error {
 public:
  explicit clipboard_failure(clipboard_trouble trouble, std::string tool = {}, int exit_code = 0,
                             int signal_number = 0);
  clipboard_trouble trouble() const { return trouble_; }
  const std::string& tool() const { return tool_; }
  int exit_code() const { return exit_code_; }
  int signal_number() const { return signal_number_; }

 private:
  clipboard_trouble trouble_;
  std::string tool_;
  int exit_code_;
  int signal_number_;
};

// The most bytes a text copied may hold.
constexpr std::uint64_t clipboard_limit = std::uint64_t(1) << 20;

// The longest time, in seconds, a copied text may be left before it is
// cleared.
constexpr std::int32_t longest_clear_after = 3600;

// Throws clipboard_failure when the clipboard cannot be reached from here:
// on Linux no display, or no tool for it on PATH; on Windows a clipboard
// that cannot be opened.
void check_clipboard();

// Puts `text` (UTF-8) into the system's clipboard. Unless `clear_after` is
// 0, a process of its own (the waiter, below) empties the clipboard
// `clear_after` seconds later if it still holds this text then, and leaves
// it alone otherwise; this call returns at once. Throws clipboard_failure
// when the text was not copied, or was taken out again because its clearing
// could not be arranged.
void copy_to_clipboard(const wiped_string& text, std::int32_t clear_after);

// Whether the program was started as the waiter (by copy_to_clipboard, with
// the internal argument); run_clipboard_waiter is then all it does, and its
// status the program's.
bool is_clipboard_waiter(int argument_count, char** argument_vector);
int run_clipboard_waiter(int argument_count, char** argument_vector);

}  // namespace veltrane
