/*
 * Shuffles a range in place from one 32-bit seed, given by the caller or drawn from the OS, and
 * wipes the generator and the drawn seed afterwards.
 */
#include "shuffle/shuffle_indices.h"

#include <random>
#include <utility>

#include "os/os_random.h"
#include "os/secret_memory.h"

namespace veltrane {

void shuffle_with_seed(std::int32_t* first, std::int32_t* last, std::uint32_t seed) {
  std::mt19937 engine(seed);
  const std::uint32_t size = static_cast<std::uint32_t>(last - first);
  // Written as k + 1 < size because size - 1 would wrap for an empty range.
  for (std::uint32_t k = 0; k + 1 < size; ++k) {
    const std::uint32_t r = static_cast<std::uint32_t>(engine());
    std::swap(first[k], first[k + r % (size - k)]);
  }
  wipe_object(engine);
}

void shuffle_indices(std::int32_t* first, std::int32_t* last) {
  std::uint32_t seed = 0;
  fill_os_random(&seed, 1);
  shuffle_with_seed(first, last, seed);
  wipe_object(seed);
}

}  // namespace veltrane
