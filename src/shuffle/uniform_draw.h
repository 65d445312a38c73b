#pragma once

#include <cstdint>

namespace veltrane {

// An entry of a list of `size` entries drawn from 32-bit random values, each
// entry as likely as any other (Lemire's multiply-and-shift with rejection):
// a value x gives m = x * size as a 64-bit product, and the entry m >> 32,
// counted from 0 in the list's order, unless the low half of m falls below
// 2^32 mod size; such a value is rejected, and the next value is taken in its
// place. Of the 2^32 values, 2^32 - 2^32 mod size are kept, floor(2^32 / size)
// for each entry.
struct uniform_range {
  std::uint32_t size;            // >= 1
  std::uint32_t rejected_below;  // 2^32 mod size
};

inline uniform_range uniform_range_of(std::uint32_t size) {
  return {size, static_cast<std::uint32_t>((std::uint64_t(1) << 32) % size)};
}

// Whether `value` names an entry of `range`, and then which, in `entry`.
inline bool draw_uniform(const uniform_range& range, std::uint32_t value, std::uint32_t& entry) {
  const std::uint64_t product = std::uint64_t(value) * range.size;
  if (static_cast<std::uint32_t>(product) < range.rejected_below) return false;
  entry = static_cast<std::uint32_t>(product >> 32);
  return true;
}

}  // namespace veltrane
