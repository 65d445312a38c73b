/*
 * Draws the values through kernel_getrandom, looping because one call may deliver fewer bytes than
 * asked.
 */
#include <cerrno>
#include <cstring>

#include "os/os_random.h"
#include "os/vdso_getrandom-posix.h"

namespace veltrane {

void fill_os_random(std::uint32_t* values, std::size_t count) {
  unsigned char* bytes = reinterpret_cast<unsigned char*>(values);
  std::size_t wanted = count * sizeof(std::uint32_t);
  while (wanted > 0) {
    const ssize_t got = kernel_getrandom(bytes, wanted);
    if (got < 0 && errno == EINTR) continue;
    // Zero is a failure too: it would leave `wanted` unchanged and the loop would never end.
    if (got <= 0) throw random_source_failure("getrandom failed");
    bytes += got;
    wanted -= static_cast<std::size_t>(got);
  }
}

bool os_random_serves_threads() { return getrandom_is_the_libraries(); }

}  // namespace veltrane
