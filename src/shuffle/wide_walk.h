#pragma once

#include <cstdint>
#include <vector>

namespace veltrane {

// The walk of shuffle_with_seed for a pool too large for the plans, the same
// exchanges computed faster: the generator's state is twisted and tempered
// 624 words at a time in vector lanes, and each r mod (m - k) is taken with
// multiplications by a reciprocal from a table made once for the pool size.

// Pools up to this size take the wide walk; the table then holds at most
// 128 KiB.
inline constexpr std::uint32_t wide_walk_size_max = 1u << 14;

// r mod d for a 32-bit r and 2 <= d, with reciprocal = 2^64 / d rounded up:
// the fraction r / d scaled to 64 bits, times d, keeps the remainder in its
// top 32 bits. The 64 x 32-bit product is taken in halves.
inline std::uint32_t reciprocal_remainder(std::uint32_t r, std::uint64_t reciprocal, std::uint32_t d) {
  const std::uint64_t fraction = reciprocal * r;
  const std::uint64_t high = (fraction >> 32) * d + (((fraction & 0xffffffffu) * d) >> 32);
  return static_cast<std::uint32_t>(high >> 32);
}

// The reciprocals a wide walk over `size` positions (2 to
// wide_walk_size_max) reads; made again only when the size changes.
void prepare_wide_walk(std::vector<std::uint64_t>& reciprocals, std::uint32_t size);

// Reorders first[0 .. size) exactly as shuffle_with_seed does, with the
// reciprocals prepare_wide_walk made for `size`.
void wide_walk(std::int32_t* first, std::uint32_t size, std::uint32_t seed,
               const std::vector<std::uint64_t>& reciprocals);

}  // namespace veltrane
