#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "clipboard/clipboard_tools-posix.h"
#include "os/secret_memory.h"

namespace veltrane {

// How a tool ended: its exit code, or the signal that ended it. A tool that
// could not be started ends as a shell says so, with 127.
struct tool_end {
  int exit_code = 0;
  int signal_number = 0;
  bool succeeded() const { return exit_code == 0 && signal_number == 0; }
};

// A pipe whose ends are closed on exec and stand above the descriptors a
// started program is given (0 to 4), so that no end is taken for one of
// those; false, with errno, when there is none.
bool make_pipe(int ends[2]);

// Writes `size` bytes at `bytes` to the descriptor `fd`, whole, as long as
// its reader is there: a reader gone fails the write instead of ending the
// program with SIGPIPE. False when not all were written.
bool write_whole(int fd, const char* bytes, std::size_t size);

// A descriptor of this process's, closed when it goes out of scope unless
// closed before; -1 for none.
class owned_descriptor {
 public:
  explicit owned_descriptor(int fd = -1) : fd_(fd) {}
  ~owned_descriptor() { close_now(); }
  owned_descriptor(owned_descriptor&& other) : fd_(other.fd_) { other.fd_ = -1; }
  owned_descriptor(const owned_descriptor&) = delete;
  owned_descriptor& operator=(const owned_descriptor&) = delete;
  int get() const { return fd_; }
  void close_now();

 private:
  int fd_;
};

// How a program is started: its standard input and output (descriptors,
// or -1 for /dev/null; its standard error is always /dev/null), the
// descriptors it is given at 3 onwards, and whether it leads a session of
// its own.
struct program_start {
  int input = -1;
  int output = -1;
  std::vector<int> extra = {};
  bool own_session = false;
};

// Starts `command` as `how` says, with the process's environment, every
// signal at its default and none blocked; its program is looked for on the
// process's PATH (find_program) unless the command names its file. The
// process id, or -1 when it was not started.
pid_t start_program(const tool_command& command, const program_start& how);

// Waits for the process `id` to end.
tool_end wait_for(pid_t id);

// Runs `command` with `text` on its standard input (none: /dev/null) and its
// output on /dev/null, and waits for it: the tool that puts a text into the
// clipboard or empties it. A tool that forks to keep serving the clipboard
// holds no pipe of this process's.
tool_end run_feeding(const tool_command& command, const wiped_string* text);

// Runs `command` and reads its standard output, `most` bytes at most, for
// `seconds` at most: the clipboard's text as a tool writes it. Nothing when
// the tool failed, wrote more, or had not ended by then (it is then ended).
std::optional<wiped_string> run_reading(const tool_command& command, std::size_t most, int seconds);

}  // namespace veltrane
