/*
 * Fills the values from the system's preferred generator, in parts because BCryptGenRandom takes a
 * 32-bit length.
 */
#include <windows.h>

#include <bcrypt.h>

#include "os/os_random.h"

namespace veltrane {

void fill_os_random(std::uint32_t* values, std::size_t count) {
  unsigned char* bytes = reinterpret_cast<unsigned char*>(values);
  std::size_t wanted = count * sizeof(std::uint32_t);
  while (wanted > 0) {
    // 5 GiB goes as five parts of 1 GiB; cast whole to ULONG, it would wrap to 1 GiB.
    const ULONG part = wanted > 0x40000000u ? 0x40000000u : static_cast<ULONG>(wanted);
    if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, bytes, part, BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
      throw random_source_failure("BCryptGenRandom failed");
    }
    bytes += part;
    wanted -= part;
  }
}

// BCryptGenRandom serves every thread of the process at once.
bool os_random_serves_threads() { return true; }

}  // namespace veltrane
