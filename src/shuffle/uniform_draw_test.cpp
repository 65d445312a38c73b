#include "shuffle/uniform_draw.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace veltrane {
namespace {

constexpr std::uint64_t wrap = std::uint64_t(1) << 32;

// The values that name entry e of n are those x with floor(x * n / 2^32) = e,
// x from ceil(e * 2^32 / n) up to ceil((e + 1) * 2^32 / n) - 1; of those,
// only the first can fall within 2^32 mod n of the multiple, and is then
// rejected. Each entry must be named by floor(2^32 / n) values, no more, no
// fewer.
TEST(uniform_draw, names_every_entry_by_as_many_values_and_rejects_only_the_surplus) {
  for (const std::uint32_t n : {1u, 2u, 3u, 5u, 6u, 7u, 10u, 94u, 2048u, 7776u, 1000000u, 1000003u}) {
    const uniform_range range = uniform_range_of(n);
    EXPECT_EQ(range.rejected_below, wrap % n);
    std::uint64_t rejected = 0;
    for (std::uint64_t e = 0; e < n; ++e) {
      const std::uint64_t first = (e * wrap + n - 1) / n;
      const std::uint64_t last = ((e + 1) * wrap + n - 1) / n - 1;
      std::uint32_t entry = ~0u;
      const bool kept = draw_uniform(range, static_cast<std::uint32_t>(first), entry);
      if (kept) {
        EXPECT_EQ(entry, e) << "n = " << n;
      } else {
        ++rejected;
      }
      EXPECT_EQ(kept, first * n - e * wrap >= wrap % n) << "n = " << n << ", entry " << e;
      ASSERT_TRUE(draw_uniform(range, static_cast<std::uint32_t>(first + 1), entry) || last == first);
      ASSERT_TRUE(draw_uniform(range, static_cast<std::uint32_t>(last), entry));
      ASSERT_EQ(entry, e) << "n = " << n;
      ASSERT_EQ(last - first + (kept ? 1 : 0), wrap / n) << "n = " << n << ", entry " << e;
    }
    EXPECT_EQ(rejected, wrap % n) << "n = " << n;
  }
}

TEST(uniform_draw, takes_the_high_half_of_the_product) {
  std::uint32_t entry = 0;
  // 0 is rejected unless n is a power of two, whose draws reject nothing.
  EXPECT_FALSE(draw_uniform(uniform_range_of(7776), 0, entry));
  EXPECT_TRUE(draw_uniform(uniform_range_of(2048), 0, entry));
  EXPECT_EQ(entry, 0u);
  EXPECT_TRUE(draw_uniform(uniform_range_of(7776), 0xFFFFFFFFu, entry));
  EXPECT_EQ(entry, 7775u);
  // 7776 * 2^31 is a multiple of 2^32: rejected; the next value is not.
  EXPECT_FALSE(draw_uniform(uniform_range_of(7776), 0x80000000u, entry));
  EXPECT_TRUE(draw_uniform(uniform_range_of(7776), 0x80000001u, entry));
  EXPECT_EQ(entry, 3888u);
  // 10 * 0x1999999A = 2^32 + 4: within 2^32 mod 10 = 6 of the multiple.
  EXPECT_FALSE(draw_uniform(uniform_range_of(10), 0x1999999Au, entry));
  EXPECT_TRUE(draw_uniform(uniform_range_of(10), 0x1999999Bu, entry));  // 2^32 + 14
  EXPECT_EQ(entry, 1u);
}

}  // namespace
}  // namespace veltrane
