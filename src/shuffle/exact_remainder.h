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
// p = e * x / 2^32 < d^2 / 2^16. In place of f, its top half plus one,
// h = floor(f / 2^16) + 1, is multiplied by d: h * d / 2^16 exceeds
// f * d / 2^32 by more than 0 and at most d / 2^16. As
// d^2 / 2^16 + d / 2^16 < 1 for d <= 255, floor(h * d / 2^16) is exactly
// x mod d: the high half of the 16-bit product h * d (pmulhuw).
//
// The fold is one multiply-add of 16-bit halves (pmaddwd), which reads them
// as signed: r ^ 0x80008000 has the halves lo - 2^15 and hi - 2^15, so it
// gives x - k with k = 2^15 * (1 + fold). The missing k * c, and the 2^16
// that adds the 1 to h, are added to the product once: f + 2^16 stays below
// 2^32, since f < 2^32 - 2^32 / d + (d - 1) * 2^16 <= 2^32 - 3 * 2^16.
struct remainder_factors {
  std::uint32_t halves = 0;        // fold * 2^16 + 1: what the halves are multiplied by
  std::uint32_t fraction = 0;      // c
  std::uint32_t offset = 0;        // k * c + 2^16, mod 2^32
  std::uint32_t divisor_high = 0;  // d * 2^16: what the top half of f + 2^16 is multiplied by
};

constexpr remainder_factors factors_for(std::uint32_t d) {
  const std::uint32_t fold = (std::uint32_t(1) << 16) % d;
  const auto fraction = static_cast<std::uint32_t>(((std::uint64_t(1) << 32) + d - 1) / d);
  const auto offset = static_cast<std::uint32_t>((std::uint64_t(1) << 15) * (1 + fold) * fraction + (1u << 16));
  return {(fold << 16) | 1u, fraction, offset, d << 16};
}

// One instruction on the 16-bit halves of every 32-bit lane and those of
// `factors`, in the form for the vectors' width: SSE2, AVX2 or AVX-512BW
// (only the planner's file built for an instruction set makes vectors of its
// width). The forms are generic lambdas, so that only the one called is
// compiled.
template <class words, class form_128, class form_256, class form_512>
inline words on_vector_halves(words halves, std::uint32_t factors, form_128 narrow, form_256 middle, form_512 wide) {
  const int pairs = static_cast<int>(factors);
  if constexpr (sizeof(words) == 64) {
    return reinterpret_cast<words>(wide(reinterpret_cast<__m512i>(halves), _mm512_set1_epi32(pairs)));
  } else if constexpr (sizeof(words) == 32) {
    return reinterpret_cast<words>(middle(reinterpret_cast<__m256i>(halves), _mm256_set1_epi32(pairs)));
  } else {
    static_assert(sizeof(words) == 16, "vectors of 16, 32 or 64 bytes");
    return reinterpret_cast<words>(narrow(reinterpret_cast<__m128i>(halves), _mm_set1_epi32(pairs)));
  }
}

// What pmaddwd makes of every 32-bit lane: its low and high 16-bit halves,
// read as signed, times those of `factors`, summed. Plain integers spell the
// same arithmetic out.
template <class words>
inline words multiply_add_halves(words halves, std::uint32_t factors) {
  if constexpr (sizeof(words) > sizeof(std::uint32_t)) {
    return on_vector_halves(
        halves, factors, [](auto a, auto b) { return _mm_madd_epi16(a, b); },
        [](auto a, auto b) { return _mm256_madd_epi16(a, b); }, [](auto a, auto b) { return _mm512_madd_epi16(a, b); });
  } else {
    // A 16-bit value v read as signed is (v ^ 2^15) - 2^15, modulo 2^32.
    const std::uint32_t low_factor = ((factors & 0xffffu) ^ 0x8000u) - 0x8000u;
    const std::uint32_t high_factor = ((factors >> 16) ^ 0x8000u) - 0x8000u;
    const words low = ((halves & 0xffffu) ^ 0x8000u) - 0x8000u;
    const words high = ((halves >> 16) ^ 0x8000u) - 0x8000u;
    return low * low_factor + high * high_factor;
  }
}

// What pmulhuw makes of every 32-bit lane: the high 16 bits of the unsigned
// products of its halves and those of `factors`, each in its half.
template <class words>
inline words multiply_high_halves(words halves, std::uint32_t factors) {
  if constexpr (sizeof(words) > sizeof(std::uint32_t)) {
    return on_vector_halves(
        halves, factors, [](auto a, auto b) { return _mm_mulhi_epu16(a, b); },
        [](auto a, auto b) { return _mm256_mulhi_epu16(a, b); },
        [](auto a, auto b) { return _mm512_mulhi_epu16(a, b); });
  } else {
    const words low = ((halves & 0xffffu) * (factors & 0xffffu)) >> 16;
    const words high = ((halves >> 16) * (factors >> 16)) & 0xffff0000u;
    return high | low;
  }
}

// (r mod d) * 2^16: the remainder in the high half of every lane, where
// pmulhuw leaves it.
template <class words>
inline words exact_remainder_high(words r, const remainder_factors& factors) {
  const words x = multiply_add_halves(static_cast<words>(r ^ 0x80008000u), factors.halves);
  return multiply_high_halves(static_cast<words>(x * factors.fraction + factors.offset), factors.divisor_high);
}

template <class words>
inline words exact_remainder(words r, const remainder_factors& factors) {
  return exact_remainder_high(r, factors) >> 16;
}

}  // namespace
}  // namespace veltrane
