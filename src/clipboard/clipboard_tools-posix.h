#pragma once

#include <optional>
#include <string>
#include <vector>

namespace veltrane {

// The programs that reach the clipboard of a Linux desktop: wl-clipboard's
// wl-copy and wl-paste on Wayland, xclip or xsel on X11.
enum class clipboard_tool { wl_clipboard, xclip, xsel };

// A program and its arguments: `program` is its name (its first argument)
// and is looked for on PATH, unless `file` names the file to run.
struct tool_command {
  std::string program;
  std::vector<std::string> arguments;
  std::string file = {};
};

// The name a tool goes by in messages and in the waiter's call: "wl-copy",
// "xclip", "xsel"; and the tool of such a name.
const char* tool_name(clipboard_tool tool);
std::optional<clipboard_tool> tool_named(const std::string& name);

// What puts its standard input into the clipboard (not the PRIMARY
// selection), what writes the clipboard's text to its standard output as it
// is, and what empties it: xclip has no clearing of its own and is handed an
// empty text instead (standard input on /dev/null). xsel logs to /dev/null:
// by default it writes a file into the user's home, and fails where it
// cannot.
tool_command copy_command(clipboard_tool tool);
tool_command paste_command(clipboard_tool tool);
tool_command clear_command(clipboard_tool tool);

// What the choice of a tool looks at; an empty value is one not set.
struct clipboard_environment {
  std::string wayland_display;  // WAYLAND_DISPLAY
  std::string display;          // DISPLAY
  std::string path;             // PATH
};

// The process's own.
clipboard_environment process_environment();

// The tool for `environment`: wl-clipboard when WAYLAND_DISPLAY is set and
// both its programs are on PATH, else, when DISPLAY is set, xclip or else
// xsel. Throws clipboard_failure with what is missing when there is none.
clipboard_tool choose_tool(const clipboard_environment& environment);

// The executable file `name` in the first folder of `path` (folders parted
// by ':') that holds one; empty when none does. Only folders given whole
// (from '/') are looked in: an empty or relative entry would run a program
// of whatever folder the user happens to be in.
std::string find_program(const std::string& name, const std::string& path);

}  // namespace veltrane
