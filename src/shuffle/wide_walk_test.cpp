#include "shuffle/wide_walk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace veltrane {
namespace {

// The reciprocal's remainder is the division's for every divisor a wide walk
// uses, at the ends of the 32-bit range, at multiples of the divisor and on
// either side of them, and for arbitrary values.
TEST(wide_walk, reciprocal_remainder_is_exact) {
  std::vector<std::uint64_t> reciprocals;
  prepare_wide_walk(reciprocals, wide_walk_size_max);
  std::mt19937 arbitrary(7u);
  for (std::uint32_t d = 2; d <= wide_walk_size_max; ++d) {
    const std::uint32_t top_multiple = 0xffffffffu - 0xffffffffu % d;
    for (const std::uint32_t r : {0u, 1u, d - 1, d, d + 1, top_multiple - 1, top_multiple, 0xfffffffeu, 0xffffffffu,
                                  static_cast<std::uint32_t>(arbitrary())}) {
      ASSERT_EQ(reciprocal_remainder(r, reciprocals[d], d), r % d) << r << " mod " << d;
    }
  }
}

}  // namespace
}  // namespace veltrane
