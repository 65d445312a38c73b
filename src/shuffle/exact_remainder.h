#pragma once

#include <cstdint>

namespace veltrane {
// Internal linkage: the planner includes this in files built for different
// instruction sets, whose copies must not stand in for one another.
namespace {

// r mod d for every 32-bit r and 2 <= d <= 255, with multiplications of
// 32-bit values only, so that the same code runs on plain integers and on
// vectors of them (GCC vector extensions), lane by lane.
//
// First r = hi * 2^16 + lo folds to x = hi * (2^16 mod d) + lo, which has
// the same remainder and stays below 2^16 * d. Then, with c = ceil(2^32 / d)
// and c * d = 2^32 + e (0 <= e < d), the low 32 bits f of c * x equal
// (x mod d) * 2^32 / d + e * x / d, so f * d / 2^32 = (x mod d) + p with
// p = e * x / 2^32 < d^2 / 2^16. In place of f, g = floor(f / 2^8) + 1 is
// multiplied by d: g * d < 2^24 * 2^8 stays within 32 bits, and g * d / 2^24
// exceeds f * d / 2^32 by more than 0 and at most d / 2^24. As
// d^2 / 2^16 + d / 2^24 < 1 for d <= 255, floor(g * d / 2^24) is exactly
// x mod d.
constexpr std::uint32_t fold_factor(std::uint32_t d) { return (std::uint32_t(1) << 16) % d; }

constexpr std::uint32_t fraction_factor(std::uint32_t d) {
  return static_cast<std::uint32_t>(((std::uint64_t(1) << 32) + d - 1) / d);
}

template <class words>
inline words exact_remainder(words r, std::uint32_t d, std::uint32_t fold, std::uint32_t fraction) {
  const words x = (r >> 16) * fold + (r & 0xffffu);
  const words f = x * fraction;
  return (((f >> 8) + 1u) * d) >> 24;
}

}  // namespace
}  // namespace veltrane
