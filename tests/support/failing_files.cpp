// Preloaded into the program by the end-to-end tests: the file calls of the
// private writer fail as a file system or a crowded folder would make them
// fail, as VELTRANE_FILE_FAULTS (a list separated by commas) says:
//   no_tmpfile   opening an unnamed file (O_TMPFILE) fails with EOPNOTSUPP,
//                as on a file system that has none
//   names_taken  creating or linking any name with ".veltrane-" in it fails
//                with EEXIST, as if every name tried were taken
//   no_link      giving an unnamed file a name (linkat) fails with EIO
// Everything else reaches the C library as it is.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

bool fault(const char* name) {
  const char* faults = std::getenv("VELTRANE_FILE_FAULTS");
  if (faults == nullptr) return false;
  const std::size_t length = std::strlen(name);
  for (const char* at = std::strstr(faults, name); at != nullptr; at = std::strstr(at + 1, name)) {
    const bool starts = at == faults || at[-1] == ',';
    const bool ends = at[length] == '\0' || at[length] == ',';
    if (starts && ends) return true;
  }
  return false;
}

bool temporary(const char* name) { return name != nullptr && std::strstr(name, ".veltrane-") != nullptr; }

// The error the faults give an open of `name` with `flags`; 0 for none.
int open_fault(const char* name, int flags) {
  if ((flags & O_TMPFILE) == O_TMPFILE && fault("no_tmpfile")) return EOPNOTSUPP;
  if ((flags & O_CREAT) && (flags & O_EXCL) && temporary(name) && fault("names_taken")) return EEXIST;
  return 0;
}

template <typename call>
call next(const char* name) {
  return reinterpret_cast<call>(dlsym(RTLD_NEXT, name));
}

mode_t mode_of(int flags, va_list arguments) {
  return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

// Opens `name` through the C library's `open_call`, unless a fault fails it.
template <typename call, typename... before>
int open_unless_failed(const char* call_name, before... arguments, const char* name, int flags, mode_t mode) {
  if (const int error = open_fault(name, flags)) {
    errno = error;
    return -1;
  }
  return next<call>(call_name)(arguments..., name, flags, mode);
}

extern "C" int open(const char* name, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = mode_of(flags, arguments);
  va_end(arguments);
  return open_unless_failed<int (*)(const char*, int, ...)>("open", name, flags, mode);
}

extern "C" int openat(int folder, const char* name, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = mode_of(flags, arguments);
  va_end(arguments);
  return open_unless_failed<int (*)(int, const char*, int, ...), int>("openat", folder, name, flags, mode);
}

extern "C" int linkat(int from_folder, const char* from, int to_folder, const char* to, int flags) {
  if (fault("no_link")) {
    errno = EIO;
    return -1;
  }
  if (temporary(to) && fault("names_taken")) {
    errno = EEXIST;
    return -1;
  }
  return next<int (*)(int, const char*, int, const char*, int)>("linkat")(from_folder, from, to_folder, to, flags);
}
