/*
 * Compares exact_remainder with the built-in % operator as the reference. One test runs plain
 * integers over every divisor from 2 to 255, mixing chosen edge dividends with pseudo-random ones;
 * the other runs four-lane vectors, which take the intrinsic branch instead of the spelled-out
 * arithmetic. Fixed seeds make a failing draw repeatable.
 */
#include "shuffle/exact_remainder.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace veltrane {
namespace {

// The dividends where a multiply-based remainder goes wrong first: around
// the multiples of d, at the top of the 32-bit range, and where a half
// changes sign.
std::vector<std::uint32_t> hard_dividends(std::uint32_t d) {
  std::vector<std::uint32_t> values = {0u,          1u,          d - 1,       d,           d + 1,
                                       0x7fffffffu, 0x80000000u, 0xffffffffu, 0x7fff7fffu, 0x80008000u,
                                       0x7fff8000u, 0x80007fffu, 0xffff0000u, 0x0000ffffu, 0xffff8000u};
  // The largest multiple of d that fits in 32 bits. For d = 7 it is 0xfffffffc, and the countdown
  // below adds the 21 values from there to 0xffffffe8.
  const std::uint32_t top = 0xffffffffu / d * d;
  for (std::uint32_t q : {2u, 3u, 1000u, 65535u, 65536u, 65537u}) {
    if (std::uint64_t(q) * d <= top) values.push_back(q * d);
  }
  for (std::uint32_t back = 0; back < 3 * d && back <= top; ++back) values.push_back(top - back);
  const std::size_t found = values.size();
  // The bound is taken beforehand because the body appends to the vector it reads. Unsigned
  // wrap-around turns 0 - 1 into 0xffffffff, still a valid dividend.
  for (std::size_t at = 0; at < found; ++at) {
    values.push_back(values[at] - 1);
    values.push_back(values[at] + 1);
  }
  return values;
}

std::uint32_t remainder_of(std::uint32_t r, std::uint32_t d) { return exact_remainder(r, factors_for(d)); }

TEST(exact_remainder, equals_the_division_remainder_for_every_supported_divisor) {
  std::mt19937 arbitrary(4242u);
  for (std::uint32_t d = 2; d <= 255; ++d) {
    for (const std::uint32_t r : hard_dividends(d)) ASSERT_EQ(remainder_of(r, d), r % d) << r << " mod " << d;
    for (int draw = 0; draw < 20000; ++draw) {
      const std::uint32_t r = static_cast<std::uint32_t>(arbitrary());
      ASSERT_EQ(remainder_of(r, d), r % d) << r << " mod " << d;
    }
  }
}

TEST(exact_remainder, runs_lane_by_lane_on_vectors) {
  typedef std::uint32_t words __attribute__((vector_size(16)));
  std::mt19937 arbitrary(77u);
  for (const std::uint32_t d : {2u, 3u, 93u, 94u, 227u, 228u, 255u}) {
    for (int draw = 0; draw < 1000; ++draw) {
      words r;
      // Lane 0 holds the largest dividend while the other lanes vary.
      for (int lane = 0; lane < 4; ++lane) r[lane] = lane == 0 ? 0xffffffffu : static_cast<std::uint32_t>(arbitrary());
      const words got = exact_remainder(r, factors_for(d));
      for (int lane = 0; lane < 4; ++lane) ASSERT_EQ(got[lane], r[lane] % d) << r[lane] << " mod " << d;
    }
  }
}

}  // namespace
}  // namespace veltrane
