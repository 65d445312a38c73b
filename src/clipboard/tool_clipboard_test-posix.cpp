#include "clipboard/tool_clipboard-posix.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "clipboard/clipboard.h"

namespace veltrane {
namespace {

// Seconds a tool is given to write the clipboard back: far more than it
// takes, so that only a hang runs into it.
constexpr int read_back_seconds = 20;

wiped_string wiped(const std::string& text) { return wiped_string(text.begin(), text.end()); }

std::string on_path(const char* name) {
  const char* path = std::getenv("PATH");
  return find_program(name, path == nullptr ? "" : path);
}

// Copies `text` with `tool` as the program does, and waits until the
// clipboard holds it.
::testing::AssertionResult copied(clipboard_tool tool, const wiped_string& text) {
  const copy_outcome copy = copy_until_held(tool, text, read_back_seconds);
  if (!copy.end.succeeded()) return ::testing::AssertionFailure() << tool_name(tool) << " failed";
  if (copy.taken) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the clipboard did not take the text " << tool_name(tool) << " copied";
}

// The clipboard of the display as `tool` reads it; "(none)" when it fails.
std::string clipboard_text(clipboard_tool tool) {
  const std::optional<wiped_string> held = run_reading(paste_command(tool), 1 << 20, read_back_seconds);
  return held ? std::string(held->begin(), held->end()) : "(none)";
}

// Whether the Unix socket at `path` takes a connection.
bool listens(const std::string& path) {
  sockaddr_un address{};
  if (path.size() >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::copy(path.begin(), path.end(), address.sun_path);
  const owned_descriptor probe(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  return probe.get() >= 0 && connect(probe.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

// The name of an X display held as long as the object lives: the socket of
// its name in the abstract namespace, bound and never listening. A client
// is refused there, and a server that picks its display itself passes it
// by; a display number freed by its server's end is otherwise the next
// server's, which may be another test's at the same time.
class held_display {
 public:
  // The first display from `number` on whose name is free, and which has no
  // socket file either.
  explicit held_display(int number) {
    for (int tries = 0; tries < 100 && !socket_; ++tries, ++number) {
      const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
      struct stat facts {};
      if (stat(name.c_str(), &facts) == 0) continue;
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::copy(name.begin(), name.end(), address.sun_path + 1);
      const socklen_t size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
      owned_descriptor bound(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
      if (bound.get() >= 0 && bind(bound.get(), reinterpret_cast<const sockaddr*>(&address), size) == 0) {
        socket_.emplace(std::move(bound));
        number_ = number;
      }
    }
  }
  // Its DISPLAY; empty when none was free.
  std::string name() const { return socket_ ? ":" + std::to_string(number_) : std::string(); }

 private:
  std::optional<owned_descriptor> socket_;
  int number_ = -1;
};

// The desktop sessions the tests run: a private X server, or a headless
// Wayland compositor.
enum class session { x11, wayland };

std::string session_name(const ::testing::TestParamInfo<session>& info) {
  return info.param == session::x11 ? "x11" : "wayland";
}

// The uid the compositor runs as when this test runs as root, which sway
// refuses.
constexpr uid_t compositor_user = 4747;

// A private display of this test's: Xvfb on a display it picks itself, or
// sway with its headless backend as a user other than root, in a runtime
// folder of its own; named by the environment for as long as it runs. The
// test takes in the processes the tools leave serving the clipboard (they
// are orphaned once the tool ends) and reaps them once the server is gone,
// which ends them.
class display_clipboard : public ::testing::TestWithParam<session> {
 protected:
  void SetUp() override {
    const bool x11 = GetParam() == session::x11;
    const std::vector<const char*> needed = x11 ? std::vector<const char*>{"Xvfb", "xclip", "xsel"}
                                                : std::vector<const char*>{"sway", "wl-copy", "wl-paste"};
    for (const char* tool : needed) {
      if (on_path(tool).empty()) GTEST_SKIP() << tool << " is not installed";
    }
    if (!x11 && geteuid() == 0 && on_path("setpriv").empty()) GTEST_SKIP() << "setpriv is not installed";
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0), 0);
    if (x11) {
      start_x11();
    } else {
      start_wayland();
    }
  }

  void start_x11() {
    int ends[2];
    ASSERT_TRUE(make_pipe(ends));
    owned_descriptor reading(ends[0]), writing(ends[1]);
    program_start how;
    how.extra = {writing.get()};
    // -noreset: a server that resets when its last client leaves drops a
    // client that comes in at that moment, which then cannot open the
    // display.
    server_ =
        start_program({"Xvfb", {"-noreset", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "64x64x8"}}, how);
    ASSERT_GT(server_, 0);
    writing.close_now();
    std::string number;
    for (char c = 0; c != '\n';) {
      pollfd ready{reading.get(), POLLIN, 0};
      ASSERT_EQ(poll(&ready, 1, 30000), 1) << "Xvfb named no display";
      ASSERT_EQ(read(reading.get(), &c, 1), 1) << "Xvfb named no display";
      if (c != '\n') number += c;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    tools_ = {clipboard_tool::xclip, clipboard_tool::xsel};
  }

  void start_wayland() {
    char pattern[] = "/tmp/veltrane-wayland-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    runtime_folder_ = pattern;
    const bool as_root = geteuid() == 0;
    if (as_root) {
      ASSERT_EQ(chown(pattern, compositor_user, compositor_user), 0);
    }
    setenv("XDG_RUNTIME_DIR", pattern, 1);
    setenv("WLR_BACKENDS", "headless", 1);
    setenv("WLR_LIBINPUT_NO_DEVICES", "1", 1);
    setenv("WLR_RENDERER", "pixman", 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("DISPLAY");
    const std::string user = std::to_string(compositor_user);
    const tool_command sway =
        as_root ? tool_command{"setpriv",
                               {"--reuid=" + user, "--regid=" + user, "--clear-groups", "sway", "-c", "/dev/null"}}
                : tool_command{"sway", {"-c", "/dev/null"}};
    server_ = start_program(sway, program_start{});
    ASSERT_GT(server_, 0);
    const time_t deadline = time(nullptr) + 30;
    std::string socket;
    while (socket.empty()) {
      ASSERT_LT(time(nullptr), deadline) << "sway made no socket";
      ASSERT_EQ(waitpid(server_, nullptr, WNOHANG), 0) << "sway ended";
      usleep(10000);
      // The socket's file is there once bound, a moment before it listens.
      for (const char* name : {"wayland-0", "wayland-1", "wayland-2"}) {
        if (listens(runtime_folder_ + "/" + name)) socket = name;
      }
    }
    setenv("WAYLAND_DISPLAY", socket.c_str(), 1);
    tools_ = {clipboard_tool::wl_clipboard};
  }

  void TearDown() override {
    end_server();
    // Every process left is one this test took in, which the server's end
    // ends: reaped, or after a while ended and reaped.
    const time_t deadline = time(nullptr) + 30;
    for (std::vector<pid_t> left = children(); !left.empty(); left = children()) {
      if (time(nullptr) > deadline) {
        for (pid_t child : left) kill(child, SIGKILL);
      }
      if (waitpid(-1, nullptr, WNOHANG) == 0) usleep(10000);
    }
    if (!runtime_folder_.empty()) std::filesystem::remove_all(runtime_folder_);
  }

  // This process's children, as the kernel lists them.
  static std::vector<pid_t> children() {
    std::ifstream listed("/proc/self/task/" + std::to_string(getpid()) + "/children");
    std::vector<pid_t> found;
    for (pid_t child = 0; listed >> child;) found.push_back(child);
    return found;
  }

  // Ends the server: sway loses a SIGTERM that comes before its loop runs,
  // and is then killed.
  void end_server() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    for (int tries = 0; tries < 300 && waitpid(server_, nullptr, WNOHANG) == 0; ++tries) usleep(10000);
    if (kill(server_, SIGKILL) == 0) waitpid(server_, nullptr, 0);
    server_ = 0;
  }

  // The tool that reads what `tool` copied, another where there is one.
  clipboard_tool reader_of(clipboard_tool tool) const {
    return tool == clipboard_tool::xclip  ? clipboard_tool::xsel
           : tool == clipboard_tool::xsel ? clipboard_tool::xclip
                                          : tool;
  }

  pid_t server_ = 0;
  std::string runtime_folder_;
  std::vector<clipboard_tool> tools_;
};

INSTANTIATE_TEST_SUITE_P(sessions, display_clipboard, ::testing::Values(session::x11, session::wayland), session_name);

TEST_P(display_clipboard, each_tool_copies_the_text_whole_into_the_clipboard) {
  const wiped_string texts[] = {wiped("k#8w(Tq1zR~a0Lp\\%e\"Gm"),
                                wiped("caf\xc3\xa9-\xe3\x81\x82-\xc2\xa3\nzweite-zeile")};
  for (clipboard_tool tool : tools_) {
    for (const wiped_string& text : texts) {
      ASSERT_TRUE(copied(tool, text));
      EXPECT_EQ(clipboard_text(reader_of(tool)), std::string(text.begin(), text.end())) << tool_name(tool);
    }
  }
  if (GetParam() == session::x11) {
    // Nothing went to the PRIMARY selection, which the X11 tools take
    // without their clipboard options.
    const std::optional<wiped_string> primary =
        run_reading({"xsel", {"--primary", "--output"}}, 100, read_back_seconds);
    EXPECT_EQ(primary.value_or(wiped("(failed)")), wiped(""));
  }
}

TEST_P(display_clipboard, clears_its_own_text_and_leaves_another_alone) {
  for (clipboard_tool tool : tools_) {
    const wiped_string mine = wiped("Zq3$mine"), theirs = wiped("copied since");
    ASSERT_TRUE(copied(tool, mine));
    ASSERT_TRUE(copied(tool, theirs));
    EXPECT_FALSE(holds_text(tool, mine, read_back_seconds)) << tool_name(tool);
    EXPECT_FALSE(clear_if_holding(tool, mine, read_back_seconds)) << tool_name(tool);
    EXPECT_EQ(clipboard_text(tool), "copied since") << tool_name(tool);
    // A longer text that begins with the one looked for is not it either.
    ASSERT_TRUE(copied(tool, wiped("Zq3$mine and more")));
    EXPECT_FALSE(clear_if_holding(tool, mine, read_back_seconds)) << tool_name(tool);
    ASSERT_TRUE(copied(tool, mine));
    EXPECT_TRUE(clear_if_holding(tool, mine, read_back_seconds)) << tool_name(tool);
    // xclip clears by owning an empty text, which it does only once its
    // foreground has ended.
    std::string left = clipboard_text(tool);
    for (const time_t deadline = time(nullptr) + read_back_seconds; !(left == "" || left == "(none)");) {
      if (time(nullptr) > deadline) break;
      usleep(10000);
      left = clipboard_text(tool);
    }
    EXPECT_TRUE(left == "" || left == "(none)") << tool_name(tool) << " left " << left;
  }
}

TEST_P(display_clipboard, a_display_gone_leaves_nothing_to_read_and_nothing_waits_on_it) {
  const wiped_string text = wiped("gone-with-the-display");
  ASSERT_TRUE(copied(tools_[0], text));
  end_server();
  // On X11 the display's number is held from the next server.
  std::optional<held_display> gone;
  if (GetParam() == session::x11) {
    gone.emplace(std::atoi(std::getenv("DISPLAY") + 1));
    ASSERT_FALSE(gone->name().empty()) << "no display name to hold";
    setenv("DISPLAY", gone->name().c_str(), 1);
  }
  const time_t started = time(nullptr);
  for (clipboard_tool tool : tools_) {
    EXPECT_FALSE(holds_text(tool, text, read_back_seconds)) << tool_name(tool);
    EXPECT_FALSE(clear_if_holding(tool, text, read_back_seconds)) << tool_name(tool);
    EXPECT_FALSE(copy_with(tool, text).succeeded()) << tool_name(tool);
  }
  EXPECT_LT(time(nullptr) - started, read_back_seconds);
}

// A folder holding a tool of the name that does what `script` says, alone
// on PATH while the object lives.
class fake_tool {
 public:
  fake_tool(const char* name, const char* script) : path_before_(std::getenv("PATH")) {
    char pattern[] = "/tmp/veltrane-fake-tool-XXXXXX";
    if (mkdtemp(pattern) != nullptr) folder_ = pattern;
    const std::string file = folder_ + "/" + name;
    std::ofstream(file) << "#!/bin/sh\n" << script << "\n";
    chmod(file.c_str(), 0755);
    setenv("PATH", folder_.c_str(), 1);
  }
  ~fake_tool() {
    setenv("PATH", path_before_.c_str(), 1);
    std::filesystem::remove_all(folder_);
  }
  fake_tool(const fake_tool&) = delete;
  fake_tool& operator=(const fake_tool&) = delete;

 private:
  std::string path_before_;
  std::string folder_;
};

TEST(copy_to_clipboard, reports_the_tool_that_failed_and_how) {
  setenv("DISPLAY", ":99", 1);
  unsetenv("WAYLAND_DISPLAY");
  const struct {
    const char* script;
    int exit_code;
    int signal_number;
  } cases[] = {
      {"cat >/dev/null; exit 3", 3, 0},
      {"exit 1", 1, 0},
      {"kill -9 $$", 0, SIGKILL},
  };
  for (const auto& each : cases) {
    const fake_tool tool("xclip", each.script);
    try {
      copy_to_clipboard(wiped("a text"), 0);
      ADD_FAILURE() << each.script << ": reported as copied";
    } catch (const clipboard_failure& failure) {
      EXPECT_EQ(failure.trouble(), clipboard_trouble::tool_failed) << each.script;
      EXPECT_EQ(failure.tool(), "xclip") << each.script;
      EXPECT_EQ(failure.exit_code(), each.exit_code) << each.script;
      EXPECT_EQ(failure.signal_number(), each.signal_number) << each.script;
    }
  }
}

TEST(comes_to_hold, reads_back_until_the_clipboard_holds_the_text_or_the_time_is_up) {
  char pattern[] = "/tmp/veltrane-reads-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string count = std::string(pattern) + "/reads";
  // An xclip whose clipboard holds the text from its third reading on.
  {
    const fake_tool tool("xclip", ("echo x >> " + count + "; [ $(/usr/bin/wc -l < " + count +
                                   ") -ge 3 ] && printf %s 'the text' || printf %s 'the old text'")
                                      .c_str());
    EXPECT_TRUE(comes_to_hold(clipboard_tool::xclip, wiped("the text"), 5));
    std::ifstream reads(count);
    EXPECT_EQ(std::count(std::istreambuf_iterator<char>(reads), std::istreambuf_iterator<char>(), '\n'), 3);
  }
  const struct {
    const char* what;
    const char* script;
  } never[] = {
      {"another text", "printf %s 'the text and more'"},
      {"a failing read", "exit 1"},
  };
  for (const auto& each : never) {
    const fake_tool tool("xclip", each.script);
    const time_t started = time(nullptr);
    EXPECT_FALSE(comes_to_hold(clipboard_tool::xclip, wiped("the text"), 1)) << each.what;
    EXPECT_LE(time(nullptr) - started, 3) << each.what;
  }
  std::filesystem::remove_all(std::string(pattern));
}

TEST(copy_until_held, runs_the_tool_again_when_the_clipboard_did_not_take_the_text) {
  char pattern[] = "/tmp/veltrane-copies-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  // An xclip that counts its copies, and whose clipboard holds what the
  // copy numbered `owning` was handed (none: no copy comes to own it).
  const struct {
    const char* what;
    const char* owning;
    const char* copy_exit;
    bool taken;
    int copies;
  } cases[] = {
      {"the first copy owns it", "1", "0", true, 1},
      {"the first copy never owns it", "2", "0", true, 2},
      {"no copy owns it", "none", "0", false, copy_attempts},
      {"the copy fails", "1", "3", false, 1},
  };
  for (const auto& each : cases) {
    const std::string script = std::string("cd ") + folder +
                               "; if [ \"$3\" = -o ]; then /bin/cat held 2>/dev/null; exit 0; fi; " +
                               "echo x >> copies; /bin/cat > handed; [ $(/usr/bin/wc -l < copies) = " + each.owning +
                               " ] && /bin/mv handed held; exit " + each.copy_exit;
    const fake_tool tool("xclip", script.c_str());
    const copy_outcome copy = copy_until_held(clipboard_tool::xclip, wiped("the text"), 1);
    EXPECT_EQ(copy.taken, each.taken) << each.what;
    EXPECT_EQ(copy.end.succeeded(), std::string(each.copy_exit) == "0") << each.what;
    std::ifstream copies(folder + "/copies");
    EXPECT_EQ(std::count(std::istreambuf_iterator<char>(copies), std::istreambuf_iterator<char>(), '\n'), each.copies)
        << each.what;
    for (const char* file : {"/copies", "/held", "/handed"}) std::filesystem::remove(folder + file);
  }
  std::filesystem::remove_all(folder);
}

TEST(check_clipboard, says_what_is_missing) {
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("DISPLAY");
  try {
    check_clipboard();
    ADD_FAILURE() << "no display, and the clipboard was taken for reachable";
  } catch (const clipboard_failure& failure) {
    EXPECT_EQ(failure.trouble(), clipboard_trouble::no_display);
  }
  setenv("DISPLAY", ":99", 1);
  const fake_tool none("cat", "exit 0");
  try {
    check_clipboard();
    ADD_FAILURE() << "no tool, and the clipboard was taken for reachable";
  } catch (const clipboard_failure& failure) {
    EXPECT_EQ(failure.trouble(), clipboard_trouble::no_x11_tool);
  }
}

}  // namespace
}  // namespace veltrane
