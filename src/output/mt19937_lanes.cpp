#include "output/mt19937_lanes.h"

#include <cstring>

namespace veltrane {

namespace {

// One state word of every lane; plain vector arithmetic, so the compiler
// uses whatever SIMD width the target offers.
typedef std::uint32_t lane_words __attribute__((vector_size(4 * mt19937_lane_count)));

// The functions take and give vectors by reference, which keeps them off the
// argument-passing ABI that differs between SIMD widths.
void advance_init_word(lane_words& word, std::uint32_t position) {
  word = 1812433253u * (word ^ (word >> 30)) + position;
}

// Output k from state words k, k + 1 and k + 397 of the initial state.
void store_tempered_output(const lane_words& word_k, const lane_words& word_k1,
                           const lane_words& word_k397, std::uint32_t* lanes) {
  const lane_words y = (word_k & 0x80000000u) | (word_k1 & 0x7fffffffu);
  lane_words z = word_k397 ^ (y >> 1) ^ (-(y & 1u) & 0x9908b0dfu);
  z ^= z >> 11;
  z ^= (z << 7) & 0x9d2c5680u;
  z ^= (z << 15) & 0xefc60000u;
  z ^= z >> 18;
  std::memcpy(lanes, &z, sizeof z);
}

}  // namespace

void mt19937_lane_outputs(const std::uint32_t* seeds, std::size_t seed_count,
                          std::size_t output_count, std::uint32_t* outputs) {
  constexpr std::uint32_t shift = 397;
  if (output_count == 0) return;
  lane_words word = {};
  for (std::size_t lane = 0; lane < seed_count && lane < mt19937_lane_count; ++lane) word[lane] = seeds[lane];

  // Words 0 .. output_count are read twice, so they are kept.
  lane_words head[mt19937_lane_outputs_max + 1];
  head[0] = word;
  std::uint32_t position = 1;
  for (; position <= output_count; ++position) {
    advance_init_word(word, position);
    head[position] = word;
  }
  for (; position < shift; ++position) advance_init_word(word, position);
  // Words 397 .. 396 + output_count are each needed once, as they come.
  for (std::size_t k = 0; k < output_count; ++k, ++position) {
    advance_init_word(word, position);
    store_tempered_output(head[k], head[k + 1], word, outputs + k * mt19937_lane_count);
  }
}

}  // namespace veltrane
