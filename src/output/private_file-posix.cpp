#include <fcntl.h>
#include <limits.h>
#include <linux/magic.h>
#include <pthread.h>
#include <signal.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include "output/output_texts.h"
#include "output/private_file.h"

namespace veltrane {

namespace {

// The signals whose default action ends the run, but for SIGKILL and
// SIGSTOP, which cannot be caught, and SIGXFSZ, which is ignored while the
// file is written (a file-size limit then fails the write); the real-time
// signals are added to these.
constexpr int ending_signals[] = {SIGHUP,    SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                                  SIGFPE,    SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                                  SIGSTKFLT, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};

// Calls `act` with each signal that ends the run (above).
template <typename action>
void for_each_ending_signal(action act) {
  for (const int signal_number : ending_signals) act(signal_number);
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) act(signal_number);
}

// The named new file while the run would leave it behind, for the handler
// of the ending signals, which may run on any thread: it removes the file
// (relative to the folder's descriptor) and ends the run as the signal
// would have, reporting the name when it cannot be removed. Only one
// private file is written at a time.
int pending_folder = -1;
char pending_name[NAME_MAX + 1];
char pending_note[PATH_MAX + 1024];  // the report of a name left behind, up to its reason
std::size_t pending_note_length = 0;
char pending_note_end[256];  // and after it
std::size_t pending_note_end_length = 0;
volatile sig_atomic_t name_pending = 0;

void write_all(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written <= 0 && errno != EINTR) return;
    if (written > 0) {
      bytes += written;
      size -= static_cast<std::size_t>(written);
    }
  }
}

extern "C" void remove_pending_file(int signal_number) {
  const int saved = errno;
  if (name_pending != 0 && unlinkat(pending_folder, pending_name, 0) != 0 && errno != ENOENT) {
    const char* reason = strerrordesc_np(errno);
    write_all(STDERR_FILENO, pending_note, pending_note_length);
    if (reason != nullptr) write_all(STDERR_FILENO, reason, strlen(reason));
    write_all(STDERR_FILENO, pending_note_end, pending_note_end_length);
  }
  errno = saved;
  // The handler was installed with SA_RESETHAND: the signal, blocked until
  // the handler returns, then takes its default action.
  raise(signal_number);
}

// What differs from process to process and from moment to moment: where the
// stack lies and the clock.
std::uint64_t varying_value() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return (std::uint64_t(reinterpret_cast<std::uintptr_t>(&now)) << 16) ^ std::uint64_t(now.tv_nsec) ^
         (std::uint64_t(now.tv_sec) << 20);
}

// The folder part of `target`, up to its last slash ("" for the working
// directory).
std::string folder_of(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  return slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
}

// Signals blocked on this thread for as long as it lives, while the new
// file's name is made, taken or dropped. The writer's threads are not
// running then.
class signals_held {
 public:
  signals_held() {
    sigset_t every;
    sigfillset(&every);
    pthread_sigmask(SIG_BLOCK, &every, &before_);
  }
  ~signals_held() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  signals_held(const signals_held&) = delete;
  signals_held& operator=(const signals_held&) = delete;

 private:
  sigset_t before_;
};

void set_pending_name(int folder, const std::string& name, const left_behind_note& note) {
  pending_folder = folder;
  name.copy(pending_name, name.size());
  pending_name[name.size()] = '\0';
  pending_note_length = note.opening.copy(pending_note, sizeof pending_note);
  pending_note_end_length = note.closing.copy(pending_note_end, sizeof pending_note_end);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  name_pending = 1;
}

void clear_pending_name() {
  name_pending = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

file_identity identity(const struct stat& found) {
  return file_identity{std::uint64_t(found.st_dev), std::uint64_t(found.st_ino)};
}

[[noreturn]] void refuse(const char* reason) { throw file_failure(file_step::open, reason); }
[[noreturn]] void fail(file_step step, int error_number) { throw file_failure(step, system_reason(error_number)); }

// Whether a file system of this type is the kernel's own (its files are
// the kernel's settings and reports, none of them on a disk).
bool is_kernel_file_system(decltype(statfs::f_type) type) {
  constexpr decltype(statfs::f_type) kernel_types[] = {
      PROC_SUPER_MAGIC, SYSFS_MAGIC,  DEBUGFS_MAGIC,       TRACEFS_MAGIC,      SECURITYFS_MAGIC,
      SELINUX_MAGIC,    SMACK_MAGIC,  PSTOREFS_MAGIC,      EFIVARFS_MAGIC,     CGROUP_SUPER_MAGIC,
      BINFMTFS_MAGIC,   BPF_FS_MAGIC, CGROUP2_SUPER_MAGIC, DEVPTS_SUPER_MAGIC, NSFS_MAGIC};
  for (const auto kernel_type : kernel_types) {
    if (type == kernel_type) return true;
  }
  return false;
}

// A target that names no file in a folder ("", or a name that ends in a
// slash) is refused as what it names.
[[noreturn]] void refuse_folder_name(const std::string& target) {
  struct stat found {};
  if (target.empty()) fail(file_step::open, ENOENT);
  if (fstatat(AT_FDCWD, target.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) fail(file_step::open, errno);
  refuse(directory_reason());
}

// The target's folder as its name gives it, opened once: every later step
// is taken relative to it, whatever happens to its name meanwhile. A folder
// this user may not read is opened as a path alone (it cannot be flushed).
int open_folder(const std::string& folder) {
  const char* name = folder.empty() ? "." : folder.c_str();
  int fd = openat(AT_FDCWD, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 && errno == EACCES) fd = openat(AT_FDCWD, name, O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) fail(file_step::open, errno);
  return fd;
}

}  // namespace

struct private_handle {
  int folder = -1;             // the target's folder, opened once
  int fd = -1;                 // the new file
  bool unnamed = false;        // made without a name (O_TMPFILE): named only in replace_target
  std::string base;            // the target's name in the folder
  std::string name;            // the new file's name in the folder, once it has one
  std::string shown_folder;    // the folder as the target's name gives it, "" for the working directory
  bool replaced = false;       // the new file is the target
  bool removal_tried = false;  // its name removed, or tried to be
  int removal_error = 0;       // why its name could not be removed, until told
  bool handlers_set = false;
  struct sigaction before[NSIG] = {};
  bool size_limit_set = false;
  struct sigaction size_limit_before = {};
};

namespace {

// Refuses a target that is not a regular file (never following a link),
// whose folder is the kernel's, or that is the kept file.
void examine_target(const private_handle& file, const std::string& kept) {
  struct stat found {};
  const bool exists = fstatat(file.folder, file.base.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) fail(file_step::open, errno);
  if (exists) {
    if (S_ISLNK(found.st_mode)) refuse(symbolic_link_reason());
    if (S_ISDIR(found.st_mode)) refuse(directory_reason());
    if (S_ISFIFO(found.st_mode)) refuse(fifo_reason());
    if (S_ISSOCK(found.st_mode)) refuse(socket_reason());
    if (!S_ISREG(found.st_mode)) refuse(device_reason());
  }
  struct statfs file_system {};
  if (fstatfs(file.folder, &file_system) != 0) fail(file_step::open, errno);
  if (is_kernel_file_system(file_system.f_type)) refuse(kernel_file_reason());
  if (exists) refuse_kept_file(identity(found), kept);
}

// The name through which linkat gives the unnamed file `fd` a name.
std::string proc_name(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// The new file without a name, where the folder's file system makes one and
// /proc/self/fd leads to it (through which it is named once written); false
// where it does not, and a file with a name is made instead.
bool create_unnamed(private_handle& file) {
  const int fd = openat(file.folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return false;
    fail(file_step::create, errno);
  }
  struct stat made {};
  struct stat through_proc {};
  if (fstatat(fd, "", &made, AT_EMPTY_PATH) != 0 || fstatat(AT_FDCWD, proc_name(fd).c_str(), &through_proc, 0) != 0 ||
      !(identity(made) == identity(through_proc))) {
    close(fd);
    return false;
  }
  file.fd = fd;
  file.unnamed = true;
  return true;
}

// The new file under a name of its own, exclusively (O_EXCL, never through
// a link); until it replaces the target, the ending signals remove it.
void create_named(private_handle& file) {
  for (int attempt = 0; attempt < name_attempts && file.fd < 0; ++attempt) {
    const std::string name = temporary_name(file.base, name_suffix(varying_value(), attempt, false), NAME_MAX);
    file.fd =
        openat(file.folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file.fd < 0 && errno != EEXIST) fail(file_step::create, errno);
    if (file.fd >= 0) file.name = name;
  }
  if (file.fd < 0) throw names_taken_failure();
  set_pending_name(file.folder, file.name, left_behind_note_of(new_file_name_in_texts(file)));
  struct sigaction remover {};
  remover.sa_handler = remove_pending_file;
  remover.sa_flags = SA_RESETHAND | SA_RESTART;
  sigfillset(&remover.sa_mask);
  for_each_ending_signal([&](int signal_number) {
    sigaction(signal_number, nullptr, &file.before[signal_number]);
    // A signal the run ignores (nohup) stays ignored.
    if (file.before[signal_number].sa_handler != SIG_IGN) sigaction(signal_number, &remover, nullptr);
  });
  file.handlers_set = true;
}

// Gives the unnamed new file a name of its own in the folder.
void name_unnamed(private_handle& file) {
  for (int attempt = 0; attempt < name_attempts; ++attempt) {
    const std::string name = temporary_name(file.base, name_suffix(varying_value(), attempt, false), NAME_MAX);
    if (linkat(AT_FDCWD, proc_name(file.fd).c_str(), file.folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      file.name = name;
      return;
    }
    if (errno != EEXIST) fail(file_step::replace, errno);
  }
  throw names_taken_failure();
}

// Removes the new file's name, unless it has none or is the target now.
void remove_name(private_handle& file) {
  if (file.removal_tried) return;
  file.removal_tried = true;
  if (file.replaced || file.name.empty()) return;
  signals_held held;
  if (unlinkat(file.folder, file.name.c_str(), 0) != 0 && errno != ENOENT) file.removal_error = errno;
  clear_pending_name();
}

}  // namespace

std::string system_reason(int error_number) {
  return error_number == 0 ? std::string() : std::generic_category().message(error_number);
}

// The folder is opened once and the target looked at in it; then the new
// file is made in it, mode 0600 whatever the umask: without a name where
// the file system allows, otherwise under a name the ending signals remove.
// A file-size limit fails a write (EFBIG) instead of ending the run.
private_handle_ptr make_private_file(const std::string& named, name_source, const std::string& kept) {
  // The system's calls take the name up to its first NUL byte.
  const std::string target = named.substr(0, named.find('\0'));
  private_handle_ptr file(new private_handle);
  file->shown_folder = folder_of(target);
  file->base = target.substr(file->shown_folder.size());
  if (file->base.empty()) refuse_folder_name(target);
  file->folder = open_folder(file->shown_folder);
  examine_target(*file, kept);
  signals_held held;
  if (!create_unnamed(*file)) create_named(*file);
  // The umask may have taken a bit away; the owner keeps read and write.
  fchmod(file->fd, S_IRUSR | S_IWUSR);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigfillset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, &file->size_limit_before);
  file->size_limit_set = true;
  return file;
}

int write_private(private_handle& file, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(file.fd, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

// On the disk first; then, with every signal held, named (an unnamed file),
// closed and renamed over the target, or its name removed again; then the
// folder that now names it flushed too (a folder that cannot be flushed
// still holds the file).
void replace_target(private_handle& file) {
  if (fsync(file.fd) != 0) fail(file_step::write, errno);
  {
    signals_held held;
    try {
      if (file.unnamed) name_unnamed(file);
      const int fd = file.fd;
      file.fd = -1;
      if (close(fd) != 0) fail(file_step::write, errno);
      if (renameat(file.folder, file.name.c_str(), file.folder, file.base.c_str()) != 0) {
        fail(file_step::replace, errno);
      }
    } catch (const file_failure&) {
      remove_name(file);
      throw;
    }
    file.replaced = true;
    clear_pending_name();
  }
  fsync(file.folder);
}

int remove_new_file(private_handle& file) {
  remove_name(file);
  const int error = file.removal_error;
  file.removal_error = 0;
  return error;
}

std::string new_file_name_in_texts(const private_handle& file) { return file.shown_folder + file.name; }

void private_handle_closer::operator()(private_handle* file) const {
  {
    signals_held held;
    if (file->fd >= 0) close(file->fd);
    // Only a file this run made is removed.
    remove_name(*file);
    clear_pending_name();
    if (file->handlers_set) {
      for_each_ending_signal(
          [&](int signal_number) { sigaction(signal_number, &file->before[signal_number], nullptr); });
    }
    if (file->size_limit_set) sigaction(SIGXFSZ, &file->size_limit_before, nullptr);
    if (file->folder >= 0) close(file->folder);
  }
  delete file;
}

bool identity_of(const std::string& name, file_identity& found) {
  struct stat facts {};
  if (fstatat(AT_FDCWD, name.c_str(), &facts, 0) != 0) return false;
  found = identity(facts);
  return true;
}

}  // namespace veltrane
