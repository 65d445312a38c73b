#include "clipboard/tool_process-posix.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

extern char** environ;

namespace veltrane {

namespace {

// The lowest descriptor a pipe's end may take: 0 to 2 are a started
// program's standard streams, 3 and 4 the waiter's pipes.
constexpr int lowest_free_descriptor = 5;

// `fd` moved to lowest_free_descriptor or above, closed on exec; -1 when
// it cannot be.
int moved_up(int fd) {
  if (fd >= lowest_free_descriptor) return fd;
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, lowest_free_descriptor);
  const int error = errno;
  close(fd);
  errno = error;
  return moved;
}

// The file a command runs: the one it names, or else the program PATH
// finds; empty when none.
std::string program_file(const tool_command& command) {
  if (!command.file.empty()) return command.file;
  const char* path = std::getenv("PATH");
  return find_program(command.program, path == nullptr ? std::string() : std::string(path));
}

// The standard stream `target` of a started program: `fd`, or /dev/null.
void give_stream(posix_spawn_file_actions_t& actions, int target, int fd, int mode) {
  if (fd < 0) {
    posix_spawn_file_actions_addopen(&actions, target, "/dev/null", mode, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, fd, target);
  }
}

// The file actions and attributes of a start, released with it.
class start_settings {
 public:
  explicit start_settings(const program_start& how) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawnattr_init(&attributes_);
    give_stream(actions_, STDIN_FILENO, how.input, O_RDONLY);
    give_stream(actions_, STDOUT_FILENO, how.output, O_WRONLY);
    give_stream(actions_, STDERR_FILENO, -1, O_WRONLY);
    int target = STDERR_FILENO;
    for (int fd : how.extra) posix_spawn_file_actions_adddup2(&actions_, fd, ++target);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes_, &none);
    sigset_t defaults;
    sigfillset(&defaults);
    posix_spawnattr_setsigdefault(&attributes_, &defaults);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (how.own_session) flags |= POSIX_SPAWN_SETSID;
    posix_spawnattr_setflags(&attributes_, flags);
  }
  ~start_settings() {
    posix_spawnattr_destroy(&attributes_);
    posix_spawn_file_actions_destroy(&actions_);
  }
  start_settings(const start_settings&) = delete;
  start_settings& operator=(const start_settings&) = delete;

  const posix_spawn_file_actions_t* actions() const { return &actions_; }
  const posix_spawnattr_t* attributes() const { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

// SIGPIPE held back on this thread while a pipe is written, and any that
// the writes raised taken away before it is let through again.
class pipe_signal_held {
 public:
  pipe_signal_held() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    was_pending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &before_);
  }
  ~pipe_signal_held() {
    if (!was_pending_) {
      const timespec no_time{};
      while (sigtimedwait(&pipe_, nullptr, &no_time) == SIGPIPE) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }
  pipe_signal_held(const pipe_signal_held&) = delete;
  pipe_signal_held& operator=(const pipe_signal_held&) = delete;

 private:
  sigset_t pipe_;
  sigset_t before_;
  bool was_pending_ = false;
};

double seconds_now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

}  // namespace

void owned_descriptor::close_now() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

bool make_pipe(int ends[2]) {
  int made[2];
  if (pipe2(made, O_CLOEXEC) != 0) return false;
  ends[0] = moved_up(made[0]);
  ends[1] = moved_up(made[1]);
  if (ends[0] >= 0 && ends[1] >= 0) return true;
  if (ends[0] >= 0) close(ends[0]);
  if (ends[1] >= 0) close(ends[1]);
  return false;
}

bool write_whole(int fd, const char* bytes, std::size_t size) {
  pipe_signal_held held;
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

pid_t start_program(const tool_command& command, const program_start& how) {
  const std::string file = program_file(command);
  if (file.empty()) return -1;
  std::vector<std::string> words{command.program};
  words.insert(words.end(), command.arguments.begin(), command.arguments.end());
  std::vector<char*> argument_vector;
  for (std::string& word : words) argument_vector.push_back(&word[0]);
  argument_vector.push_back(nullptr);
  const start_settings settings(how);
  pid_t id = -1;
  const int error =
      posix_spawn(&id, file.c_str(), settings.actions(), settings.attributes(), argument_vector.data(), environ);
  return error == 0 ? id : -1;
}

tool_end wait_for(pid_t id) {
  int status = 0;
  while (waitpid(id, &status, 0) < 0) {
    if (errno != EINTR) return tool_end{127, 0};
  }
  if (WIFSIGNALED(status)) return tool_end{0, WTERMSIG(status)};
  return tool_end{WEXITSTATUS(status), 0};
}

tool_end run_feeding(const tool_command& command, const wiped_string* text) {
  int ends[2] = {-1, -1};
  if (text != nullptr && !make_pipe(ends)) return tool_end{127, 0};
  owned_descriptor reading(ends[0]), writing(ends[1]);
  program_start how;
  how.input = reading.get();
  const pid_t id = start_program(command, how);
  reading.close_now();
  if (id < 0) return tool_end{127, 0};
  // A tool that stops reading fails the write; its end says why.
  if (text != nullptr) write_whole(writing.get(), text->data(), text->size());
  writing.close_now();
  return wait_for(id);
}

std::optional<wiped_string> run_reading(const tool_command& command, std::size_t most, int seconds) {
  int ends[2];
  if (!make_pipe(ends)) return std::nullopt;
  owned_descriptor reading(ends[0]), writing(ends[1]);
  program_start how;
  how.output = writing.get();
  const pid_t id = start_program(command, how);
  writing.close_now();
  if (id < 0) return std::nullopt;
  wiped_string output;
  const double deadline = seconds_now() + seconds;
  bool ended = false;
  while (!ended && output.size() <= most) {
    const double left = deadline - seconds_now();
    if (left <= 0) break;
    pollfd ready{reading.get(), POLLIN, 0};
    const int polled = poll(&ready, 1, static_cast<int>(left * 1000) + 1);
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) break;
    char chunk[4096];
    const ssize_t got = read(reading.get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    ended = got <= 0;
    if (got > 0) output.append(chunk, static_cast<std::size_t>(got));
    wipe_memory(chunk, sizeof chunk);
  }
  if (!ended) kill(id, SIGKILL);
  reading.close_now();
  const tool_end end = wait_for(id);
  if (!ended || !end.succeeded() || output.size() > most) return std::nullopt;
  return output;
}

}  // namespace veltrane
