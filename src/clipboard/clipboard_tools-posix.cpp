/*
 * Decides which command-line tool can reach the clipboard and builds the command lines that copy,
 * read back and clear with it. Commands are returned as data and none is run here. choose_tool
 * judges by the clipboard_environment it is handed, while process_environment fills one from the
 * process's own variables. Both the choice and its failures rest on find_program, which searches
 * the folders of the given path.
 */
#include "clipboard/clipboard_tools-posix.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "clipboard/clipboard.h"

namespace veltrane {

namespace {

// A variable set to nothing comes back the same as one not set, so DISPLAY="" counts as no
// display.
std::string environment_value(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

bool on_path(const std::string& name, const clipboard_environment& environment) {
  return !find_program(name, environment.path).empty();
}

bool has_wl_clipboard(const clipboard_environment& environment) {
  return on_path("wl-copy", environment) && on_path("wl-paste", environment);
}

}  // namespace

const char* tool_name(clipboard_tool tool) {
  switch (tool) {
    case clipboard_tool::wl_clipboard:
      return "wl-copy";
    case clipboard_tool::xclip:
      return "xclip";
    case clipboard_tool::xsel:
      break;
  }
  return "xsel";
}

// Goes through tool_name, so each name is spelled in one place; a new tool has to join this list
// as well. "wl-paste" names no tool here.
std::optional<clipboard_tool> tool_named(const std::string& name) {
  for (clipboard_tool tool : {clipboard_tool::wl_clipboard, clipboard_tool::xclip, clipboard_tool::xsel}) {
    if (name == tool_name(tool)) return tool;
  }
  return std::nullopt;
}

tool_command copy_command(clipboard_tool tool) {
  switch (tool) {
    case clipboard_tool::wl_clipboard:
      return {"wl-copy", {}};
    case clipboard_tool::xclip:
      return {"xclip", {"-selection", "clipboard"}};
    case clipboard_tool::xsel:
      break;
  }
  return {"xsel", {"--logfile", "/dev/null", "--clipboard", "--input"}};
}

tool_command paste_command(clipboard_tool tool) {
  switch (tool) {
    case clipboard_tool::wl_clipboard:
      return {"wl-paste", {"--no-newline"}};
    case clipboard_tool::xclip:
      return {"xclip", {"-selection", "clipboard", "-o"}};
    case clipboard_tool::xsel:
      break;
  }
  return {"xsel", {"--logfile", "/dev/null", "--clipboard", "--output"}};
}

tool_command clear_command(clipboard_tool tool) {
  switch (tool) {
    case clipboard_tool::wl_clipboard:
      return {"wl-copy", {"--clear"}};
    case clipboard_tool::xclip:
      // The same command as a copy: what makes it a clearing is that clear_if_holding runs it with
      // no text to feed.
      return copy_command(tool);
    case clipboard_tool::xsel:
      break;
  }
  return {"xsel", {"--logfile", "/dev/null", "--clipboard", "--clear"}};
}

clipboard_environment process_environment() {
  return {environment_value("WAYLAND_DISPLAY"), environment_value("DISPLAY"), environment_value("PATH")};
}

clipboard_tool choose_tool(const clipboard_environment& environment) {
  const bool wayland = !environment.wayland_display.empty();
  const bool x11 = !environment.display.empty();
  if (wayland && has_wl_clipboard(environment)) return clipboard_tool::wl_clipboard;
  if (x11 && on_path("xclip", environment)) return clipboard_tool::xclip;
  if (x11 && on_path("xsel", environment)) return clipboard_tool::xsel;
  // Has to come before the two single tests, which would also match when both displays are set.
  if (wayland && x11) throw clipboard_failure(clipboard_trouble::no_tool);
  if (wayland) throw clipboard_failure(clipboard_trouble::no_wayland_tool);
  if (x11) throw clipboard_failure(clipboard_trouble::no_x11_tool);
  throw clipboard_failure(clipboard_trouble::no_display);
}

std::string find_program(const std::string& name, const std::string& path) {
  std::size_t start = 0;
  // `<=` lets an empty last entry have its turn. For "/a:/b" (size 5) start goes 0, 3, 6, and 6
  // ends the loop.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find(':', start), path.size());
    const std::string folder = path.substr(start, end - start);
    // Moved on before the `continue` below, or a skipped entry would be looked at forever.
    start = end + 1;
    if (folder.empty() || folder[0] != '/') continue;
    const std::string candidate = folder + (folder.back() == '/' ? "" : "/") + name;
    struct stat facts {};
    // A folder can pass the X_OK test too, so the regular file test is what keeps one out. stat
    // follows links: a link to a program counts.
    if (stat(candidate.c_str(), &facts) == 0 && S_ISREG(facts.st_mode) && access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
  }
  return std::string();
}

}  // namespace veltrane
