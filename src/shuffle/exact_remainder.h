#pragma once

#include <immintrin.h>

#include <cstdint>

namespace veltrane {
// Internal linkage: the planner includes this in files built for different
// instruction sets, whose copies must not stand in for one another.
namespace {

// r mod d for every 32-bit r and 2 <= d <= 255, with multiplications of
// 32-bit values and of 16-bit halves only, so that the same code runs on
// plain integers and on vectors of them (GCC vector extensions), lane by
// lane.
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
//
// The fold is one multiply-add of 16-bit halves (pmaddwd), which reads them
// as signed: r ^ 0x80008000 has the halves lo - 2^15 and hi - 2^15, so it
// gives x - k with k = 2^15 * (1 + fold). The missing k * c, and the 2^8
// that adds the 1 to g, are added to the product once: f + 2^8 stays below
// 2^32, since f < 2^32 - 2^32 / d + (d - 1) * 2^16 <= 2^32 - 3 * 2^16.
struct remainder_factors {
  std::uint32_t halves = 0;    // fold * 2^16 + 1: what the halves are multiplied by
  std::uint32_t fraction = 0;  // c
  std::uint32_t offset = 0;    // k * c + 2^8, mod 2^32
};

constexpr remainder_factors factors_for(std::uint32_t d) {
  const std::uint32_t fold = (std::uint32_t(1) << 16) % d;
  const auto fraction = static_cast<std::uint32_t>(((std::uint64_t(1) << 32) + d - 1) / d);
  const auto offset = static_cast<std::uint32_t>((std::uint64_t(1) << 15) * (1 + fold) * fraction + (1u << 8));
  return {(fold << 16) | 1u, fraction, offset};
}

// What pmaddwd makes of every 32-bit lane: its low and high 16-bit halves,
// read as signed, times those of `factors`, summed. Vectors of 16, 32 and 64
// bytes use the instruction itself (SSE2, AVX2, AVX-512BW; only the
// planner's file built for an instruction set makes vectors of its width);
// plain integers spell the same arithmetic out.
template <class words>
inline words multiply_add_halves(words halves, std::uint32_t factors) {
  const int pairs = static_cast<int>(factors);
  if constexpr (sizeof(words) == 64) {
    return reinterpret_cast<words>(_mm512_madd_epi16(reinterpret_cast<__m512i>(halves), _mm512_set1_epi32(pairs)));
  } else if constexpr (sizeof(words) == 32) {
    return reinterpret_cast<words>(_mm256_madd_epi16(reinterpret_cast<__m256i>(halves), _mm256_set1_epi32(pairs)));
  } else if constexpr (sizeof(words) == 16) {
    return reinterpret_cast<words>(_mm_madd_epi16(reinterpret_cast<__m128i>(halves), _mm_set1_epi32(pairs)));
  } else {
    // A 16-bit value v read as signed is (v ^ 2^15) - 2^15, modulo 2^32.
    const std::uint32_t low_factor = ((factors & 0xffffu) ^ 0x8000u) - 0x8000u;
    const std::uint32_t high_factor = ((factors >> 16) ^ 0x8000u) - 0x8000u;
    const words low = ((halves & 0xffffu) ^ 0x8000u) - 0x8000u;
    const words high = ((halves >> 16) ^ 0x8000u) - 0x8000u;
    return low * low_factor + high * high_factor;
  }
}

template <class words>
inline words exact_remainder(words r, std::uint32_t d, const remainder_factors& factors) {
  const words x = multiply_add_halves(static_cast<words>(r ^ 0x80008000u), factors.halves);
  const words g = (x * factors.fraction + factors.offset) >> 8;
  return (g * d) >> 24;
}

}  // namespace
}  // namespace veltrane
