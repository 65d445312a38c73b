// Preloaded into the program by the end-to-end tests: getrandom() hands out
// the bytes of the file named by VELTRANE_RANDOM_FILE, in order, and fails
// with EIO once they run out, like a broken source. Each call also appends
// the number of bytes asked for to VELTRANE_RANDOM_LOG when that is set.
#include <sys/types.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::FILE* script() {
  static std::FILE* file = [] {
    const char* name = std::getenv("VELTRANE_RANDOM_FILE");
    return name != nullptr ? std::fopen(name, "rb") : nullptr;
  }();
  return file;
}

void log_request(std::size_t length) {
  const char* name = std::getenv("VELTRANE_RANDOM_LOG");
  if (name == nullptr) return;
  if (std::FILE* log = std::fopen(name, "a")) {
    std::fprintf(log, "%zu\n", length);
    std::fclose(log);
  }
}

}  // namespace

extern "C" ssize_t getrandom(void* buffer, std::size_t length, unsigned int) {
  log_request(length);
  std::FILE* file = script();
  if (file == nullptr) {
    errno = ENOSYS;
    return -1;
  }
  const std::size_t got = std::fread(buffer, 1, length, file);
  if (got == 0 && length > 0) {
    errno = EIO;
    return -1;
  }
  return static_cast<ssize_t>(got);
}
