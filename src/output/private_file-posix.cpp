#include <fcntl.h>
#include <limits.h>
#include <linux/magic.h>
#include <pthread.h>
#include <signal.h>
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

// The signals that end a run and would leave the new file behind.
constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t signal_count = sizeof ending_signals / sizeof ending_signals[0];

// The new file's name while it exists under it, for the signal handler,
// which may run on any thread: it removes the file and ends the run as the
// signal would have. Only one private file is written at a time.
char pending_name[PATH_MAX + 1];
volatile sig_atomic_t name_pending = 0;

extern "C" void remove_pending_file(int signal_number) {
  if (name_pending != 0) unlink(pending_name);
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

void set_pending_name(const std::string& name) {
  name.copy(pending_name, name.size());
  pending_name[name.size()] = '\0';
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

// Refuses a target that is not a regular file (never following a link),
// that is the kept file, or whose folder is the kernel's.
void examine_target(const std::string& target, const std::string& folder, const std::string& kept) {
  struct stat found {};
  const bool exists = fstatat(AT_FDCWD, target.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists) {
    if (errno != ENOENT) fail(file_step::open, errno);
    if (target.empty() || target.back() == '/') fail(file_step::open, ENOENT);
  } else {
    if (S_ISLNK(found.st_mode)) refuse(symbolic_link_reason());
    if (S_ISDIR(found.st_mode)) refuse(directory_reason());
    if (S_ISFIFO(found.st_mode)) refuse(fifo_reason());
    if (S_ISSOCK(found.st_mode)) refuse(socket_reason());
    if (!S_ISREG(found.st_mode)) refuse(device_reason());
  }
  struct statfs system {};
  if (statfs(folder.empty() ? "." : folder.c_str(), &system) != 0) fail(file_step::open, errno);
  if (is_kernel_file_system(system.f_type)) refuse(kernel_file_reason());
  if (exists) refuse_kept_file(identity(found), kept);
}

}  // namespace

struct private_handle {
  int fd = -1;
  std::string name;    // the new file
  std::string target;  // the name it takes
  std::string folder;  // the target's folder, "" for the working directory
  bool replaced = false;
  bool handlers_set = false;
  struct sigaction before[signal_count] = {};
  struct sigaction size_limit_before = {};
};

std::string system_reason(int error_number) {
  return error_number == 0 ? std::string() : std::generic_category().message(error_number);
}

// The new file is exclusive to this run (O_EXCL, never through a link), its
// mode 0600 whatever the umask. Until it replaces the target, the ending
// signals remove it, and a file-size limit fails a write (EFBIG) instead of
// ending the run.
private_handle_ptr make_private_file(const std::string& named, name_source, const std::string& kept) {
  // The system's calls take the name up to its first NUL byte.
  const std::string target = named.substr(0, named.find('\0'));
  private_handle_ptr file(new private_handle);
  file->target = target;
  file->folder = folder_of(target);
  examine_target(target, file->folder, kept);
  const std::string base = target.substr(file->folder.size());
  signals_held held;
  for (int attempt = 0; attempt < name_attempts && file->fd < 0; ++attempt) {
    const std::string name =
        file->folder + temporary_name(base, name_suffix(varying_value(), attempt, false), NAME_MAX);
    if (name.size() > PATH_MAX) fail(file_step::create, ENAMETOOLONG);
    file->fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file->fd < 0 && errno != EEXIST) fail(file_step::create, errno);
    if (file->fd >= 0) file->name = name;
  }
  if (file->fd < 0) throw names_taken_failure();
  set_pending_name(file->name);
  // The umask may have taken a bit away; the owner keeps read and write.
  fchmod(file->fd, S_IRUSR | S_IWUSR);
  struct sigaction remover {};
  remover.sa_handler = remove_pending_file;
  remover.sa_flags = SA_RESETHAND | SA_RESTART;
  sigfillset(&remover.sa_mask);
  for (std::size_t k = 0; k < signal_count; ++k) {
    sigaction(ending_signals[k], nullptr, &file->before[k]);
    // A signal the run ignores (nohup) stays ignored.
    if (file->before[k].sa_handler != SIG_IGN) sigaction(ending_signals[k], &remover, nullptr);
  }
  file->handlers_set = true;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigfillset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, &file->size_limit_before);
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

// On the disk first, then under the target's name, then the folder that
// now names it on the disk too (a folder that cannot be flushed still holds
// the file).
void replace_target(private_handle& file) {
  if (fsync(file.fd) != 0) fail(file_step::write, errno);
  const int fd = file.fd;
  file.fd = -1;
  if (close(fd) != 0) fail(file_step::write, errno);
  {
    signals_held held;
    if (rename(file.name.c_str(), file.target.c_str()) != 0) fail(file_step::replace, errno);
    file.replaced = true;
    clear_pending_name();
  }
  const int folder = open(file.folder.empty() ? "." : file.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
}

void private_handle_closer::operator()(private_handle* file) const {
  {
    signals_held held;
    if (file->fd >= 0) close(file->fd);
    // Only a file this run made is removed.
    if (!file->replaced && !file->name.empty()) unlink(file->name.c_str());
    clear_pending_name();
    if (file->handlers_set) {
      for (std::size_t k = 0; k < signal_count; ++k) sigaction(ending_signals[k], &file->before[k], nullptr);
      sigaction(SIGXFSZ, &file->size_limit_before, nullptr);
    }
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
