/*
 * Turns two register words into flags, one tested bit for each set.
 */
#include "os/vector_features.h"

namespace veltrane {

namespace {

constexpr bool has_bit(std::uint32_t word, int bit) { return ((word >> bit) & 1) != 0; }

}  // namespace

// An ebx of 0x10020 has bits 5 and 16 set, giving avx2 and avx512f.
vector_features features_of_leaf7(std::uint32_t ebx, std::uint32_t ecx) {
  return {has_bit(ebx, 5), has_bit(ebx, 16), has_bit(ebx, 30), has_bit(ecx, 1)};
}

}  // namespace veltrane
