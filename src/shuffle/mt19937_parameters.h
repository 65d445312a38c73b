#pragma once
// MT19937's parameters, for the walks that compute the generator themselves
// (wide_walk.cpp, planned_shuffles_kernel.h), and its two steps that read
// alike over one word and over vectors of words: the next word of the
// initialisation and the tempering of an output.
//
// The functions have internal linkage: the planner's kernel is compiled once
// per instruction set, and copies built for different ones must not be
// merged by the linker.

#include <cstdint>

namespace veltrane {
namespace mt19937 {

constexpr int state_words = 624;  // n
constexpr int shift_words = 397;  // m: how far ahead the word each new word mixes in stands
constexpr std::uint32_t upper_mask = 0x80000000u;
constexpr std::uint32_t lower_mask = 0x7fffffffu;
constexpr std::uint32_t twist_matrix = 0x9908b0dfu;
constexpr std::uint32_t init_multiplier = 1812433253u;
constexpr std::uint32_t tempering_mask_b = 0x9d2c5680u;
constexpr std::uint32_t tempering_mask_c = 0xefc60000u;

namespace {

// The state word at `position` of the initialisation, from the word before.
template <class word>
inline word next_init_word(const word& before, const word& position) {
  return init_multiplier * (before ^ (before >> 30)) + position;
}

// An output from its state word.
template <class word>
inline word tempered(word y) {
  y ^= y >> 11;
  y ^= (y << 7) & tempering_mask_b;
  y ^= (y << 15) & tempering_mask_c;
  y ^= y >> 18;
  return y;
}

}  // namespace

}  // namespace mt19937
}  // namespace veltrane
