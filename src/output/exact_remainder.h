#pragma once

#include <cstdint>

namespace veltrane {

// r mod d for every 32-bit r and 2 <= d <= 65536, by two multiplications in
// place of a division. With c = ceil(2^48 / d), the low 48 bits of c * r hold
// the fraction (r mod d) / d closely enough that multiplying them by d and
// dropping 48 bits gives exactly r mod d: writing c * d = 2^48 + e with
// 0 <= e < d, the error e * r / d stays below 2^32 <= 2^48 / d.
constexpr std::uint64_t remainder_constant(std::uint32_t d) {
  return ((std::uint64_t(1) << 48) + d - 1) / d;
}

constexpr std::uint32_t exact_remainder(std::uint32_t r, std::uint32_t d, std::uint64_t constant) {
  const std::uint64_t fraction = (constant * r) & ((std::uint64_t(1) << 48) - 1);
  return static_cast<std::uint32_t>((fraction * d) >> 48);
}

}  // namespace veltrane
