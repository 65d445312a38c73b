/*
 * Checks the choice of a tool and the search along a path against temporary folders of stub
 * programs, none of which is run. Environments are passed in as values, so the process's own
 * variables play no part. The last test does change the working directory, which the whole process
 * shares, and puts it back.
 */
#include "clipboard/clipboard_tools-posix.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "clipboard/clipboard.h"

namespace veltrane {
namespace {

// A folder of its own with the named programs in it (empty scripts, `mode`
// their permissions), removed afterwards.
class program_folder {
 public:
  explicit program_folder(const std::vector<std::string>& programs, mode_t mode = 0755) {
    char pattern[] = "/tmp/veltrane-tools-XXXXXX";
    if (mkdtemp(pattern) != nullptr) path_ = pattern;
    for (const std::string& program : programs) {
      std::ofstream(path_ + "/" + program) << "#!/bin/sh\n";
      // A file made by ofstream has no execute permission, so the mode is set here; 0644 then
      // makes a program that find_program must pass over.
      chmod((path_ + "/" + program).c_str(), mode);
    }
  }
  ~program_folder() { std::filesystem::remove_all(path_); }
  // A copy would remove the folder while the other object still names it.
  program_folder(const program_folder&) = delete;
  program_folder& operator=(const program_folder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The tool chosen, by its name, or the trouble of the failure.
std::string choice(const clipboard_environment& environment) {
  // Turns a result and a failure alike into a string, so that one table can hold both kinds of
  // expected outcome.
  try {
    return tool_name(choose_tool(environment));
  } catch (const clipboard_failure& failure) {
    switch (failure.trouble()) {
      case clipboard_trouble::no_display:
        return "no display";
      case clipboard_trouble::no_wayland_tool:
        return "no Wayland tool";
      case clipboard_trouble::no_x11_tool:
        return "no X11 tool";
      case clipboard_trouble::no_tool:
        return "no tool";
      default:
        return "another trouble";
    }
  }
}

TEST(choose_tool, takes_wl_clipboard_on_wayland_then_xclip_then_xsel_on_x11) {
  const program_folder all({"wl-copy", "wl-paste", "xclip", "xsel"});
  const program_folder x11({"xclip", "xsel"});
  const program_folder xsel({"xsel"});
  const program_folder half_wayland({"wl-copy", "xsel"});
  // Holds a program, but none of the tools: the folder exists and is searched, and still nothing
  // is chosen.
  const program_folder none({"cat"});
  const struct {
    const char* wayland;
    const char* display;
    std::string path;
    const char* chosen;
  } cases[] = {
      {"wayland-0", ":0", all.path(), "wl-copy"},
      {"wayland-0", "", all.path(), "wl-copy"},
      {"", ":0", all.path(), "xclip"},
      {"", ":0", x11.path(), "xclip"},
      {"", ":0", xsel.path(), "xsel"},
      {"", ":0", none.path() + ":" + xsel.path(), "xsel"},
      // Wayland without wl-paste: nothing could read the text back and
      // clear it; X11 of the same session then serves.
      {"wayland-0", ":0", half_wayland.path(), "xsel"},
      {"wayland-0", "", half_wayland.path(), "no Wayland tool"},
      {"wayland-0", "", x11.path(), "no Wayland tool"},
      {"", ":0", none.path(), "no X11 tool"},
      {"", ":0", "", "no X11 tool"},
      {"wayland-0", ":0", none.path(), "no tool"},
      {"", "", all.path(), "no display"},
      {"", "", "", "no display"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(choice({each.wayland, each.display, each.path}), each.chosen)
        << "WAYLAND_DISPLAY=" << each.wayland << " DISPLAY=" << each.display << " PATH=" << each.path;
  }
}

// Each path puts an entry that must be passed over, or a second match, beside a good one, so a
// search that stops early or takes the wrong entry shows in the folder returned.
TEST(find_program, finds_the_first_executable_file_in_folders_given_whole) {
  const program_folder first({"tool"});
  const program_folder second({"tool"});
  const program_folder not_executable({"tool"}, 0644);
  const program_folder with_folder({});
  // A folder named like the tool, with execute permission: only the regular file test rejects it.
  mkdir((with_folder.path() + "/tool").c_str(), 0755);
  EXPECT_EQ(find_program("tool", first.path() + ":" + second.path()), first.path() + "/tool");
  // The entry ends in '/', and the result must still have a single one before the name.
  EXPECT_EQ(find_program("tool", first.path() + "/:" + second.path()), first.path() + "/tool");
  EXPECT_EQ(find_program("tool", not_executable.path() + ":" + second.path()), second.path() + "/tool");
  // The "::" adds an empty entry, which is skipped without ending the search.
  EXPECT_EQ(find_program("tool", with_folder.path() + "::" + second.path()), second.path() + "/tool");
  EXPECT_EQ(find_program("other", first.path() + ":" + second.path()), "");
  EXPECT_EQ(find_program("tool", ""), "");
}

// Stands in a folder that does hold the tool, so any lookup relative to the working directory
// would find it and fail the test.
TEST(find_program, looks_in_no_folder_named_relatively) {
  const program_folder folder({"tool"});
  // With a null buffer getcwd allocates the string itself, hence the free at the end.
  char* before = getcwd(nullptr, 0);
  ASSERT_EQ(chdir(folder.path().c_str()), 0);
  EXPECT_EQ(find_program("tool", ""), "");
  EXPECT_EQ(find_program("tool", ":"), "");
  EXPECT_EQ(find_program("tool", "."), "");
  EXPECT_EQ(find_program("tool", "./"), "");
  EXPECT_EQ(find_program("tool", "/nonexistent-folder:"), "");
  EXPECT_EQ(find_program("tool", "." + std::string(":") + folder.path()), folder.path() + "/tool");
  // Goes back before `folder` is destroyed, so the process is not left in a removed directory.
  EXPECT_EQ(chdir(before), 0);
  std::free(before);
}

}  // namespace
}  // namespace veltrane
