#pragma once

#include <cstdint>

namespace veltrane {
// Internal linkage: the planner includes this in files built for different
// instruction sets, whose copies must not stand in for one another.
namespace {

// r mod d for every 32-bit r and 2 <= d <= 256, with multiplications of
// 32-bit values only, so that the same code runs on plain integers and on
// vectors of them (GCC vector extensions), lane by lane.
//
// First r = hi * 2^16 + lo folds to x = hi * (2^16 mod d) + lo, which has
// the same remainder and stays below 2^16 * d. Then, with c = ceil(2^32 / d)
// and c * d = 2^32 + e (0 <= e < d), the low 32 bits f of c * x equal
// (x mod d) * 2^32 / d + e * x / d, and e * x < 2^16 * d^2 <= 2^32, so
// floor(f * d / 2^32) is exactly x mod d. f * d is formed from the 16-bit
// halves of f, which keeps every partial product within 32 bits.
constexpr std::uint32_t fold_factor(std::uint32_t d) { return (std::uint32_t(1) << 16) % d; }

constexpr std::uint32_t fraction_factor(std::uint32_t d) {
  return static_cast<std::uint32_t>(((std::uint64_t(1) << 32) + d - 1) / d);
}

template <class words>
inline words exact_remainder(words r, std::uint32_t d, std::uint32_t fold, std::uint32_t fraction) {
  const words x = (r >> 16) * fold + (r & 0xffffu);
  const words f = x * fraction;
  return ((f >> 16) * d + (((f & 0xffffu) * d) >> 16)) >> 16;
}

}  // namespace
}  // namespace veltrane
