#pragma once
// The body of plan_shuffles, written once over GCC vector types and compiled
// once per instruction set (planned_shuffles_sse2.cpp, planned_shuffles_avx2.cpp,
// planned_shuffles_avx512.cpp).
// Everything here has internal linkage and uses no library templates, so
// the copies built for different instruction sets cannot be mixed up by the
// linker.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "shuffle/exact_remainder.h"
#include "shuffle/planned_shuffles.h"

namespace veltrane {
namespace {

constexpr std::uint32_t mt_shift = 397;

// Several vectors of lanes form one group, so that independent
// initialisation chains are in flight together: each step of one chain
// waits for the multiplication of the step before.
template <class words, std::size_t group>
inline void advance_init_words(words (&word)[group], std::uint32_t position) {
#pragma GCC unroll 8
  for (std::size_t g = 0; g < group; ++g) word[g] = 1812433253u * (word[g] ^ (word[g] >> 30)) + position;
}

// Output k of MT19937 from its state words k, k + 1 and k + 397 before the
// first twist.
template <class words>
inline words tempered_output(const words& word_k, const words& word_k1, const words& word_k397) {
  const words y = (word_k & 0x80000000u) | (word_k1 & 0x7fffffffu);
  words z = word_k397 ^ (y >> 1) ^ (-(y & 1u) & 0x9908b0dfu);
  z ^= z >> 11;
  z ^= (z << 7) & 0x9d2c5680u;
  z ^= (z << 15) & 0xefc60000u;
  z ^= z >> 18;
  return z;
}

// Stores output k of the generator seeded by seeds[lane] at
// outputs[k * planned_shuffle_batch + lane] for k < output_count.
template <class words, std::size_t group>
inline void lane_outputs(const std::uint32_t* seeds, std::size_t seed_count, std::size_t output_count,
                         std::uint32_t* outputs) {
  constexpr std::size_t width = sizeof(words) / sizeof(std::uint32_t);
  constexpr std::size_t lanes = width * group;
  static_assert(planned_shuffle_batch % lanes == 0, "the batch splits into whole groups");
  std::uint32_t first[planned_shuffle_batch] = {};
  for (std::size_t lane = 0; lane < seed_count && lane < planned_shuffle_batch; ++lane) first[lane] = seeds[lane];

  for (std::size_t base = 0; base < planned_shuffle_batch && base < seed_count; base += lanes) {
    // Words 0 .. output_count are read twice, so they are kept.
    words head[planned_shuffle_size_max][group];
    words word[group];
    std::memcpy(word, first + base, sizeof word);
    std::memcpy(head[0], word, sizeof word);
    std::uint32_t position = 1;
    for (; position <= output_count; ++position) {
      advance_init_words(word, position);
      std::memcpy(head[position], word, sizeof word);
    }
    for (; position < mt_shift; ++position) advance_init_words(word, position);
    // Words 397 .. 396 + output_count are each needed once, as they come.
    for (std::size_t k = 0; k < output_count; ++k, ++position) {
      advance_init_words(word, position);
#pragma GCC unroll 8
      for (std::size_t g = 0; g < group; ++g) {
        const words output = tempered_output(head[k][g], head[k + 1][g], word[g]);
        std::memcpy(outputs + k * planned_shuffle_batch + base + g * width, &output, sizeof output);
      }
    }
  }
}

// The targets are below planned_shuffle_size_max <= 256, so each is kept as
// one byte: the plan of a batch stays small enough for the first-level cache.
template <class words>
inline void plan_shuffles_with(const std::uint32_t* seeds, std::size_t seed_count, std::uint32_t size,
                               const std::uint32_t* folds, const std::uint32_t* fractions,
                               std::uint8_t* targets) {
  constexpr std::size_t width = sizeof(words) / sizeof(std::uint32_t);
  // Up to four vectors of lanes per group, never more lanes than the batch.
  constexpr std::size_t group = planned_shuffle_batch / width < 4 ? planned_shuffle_batch / width : 4;
  typedef std::uint8_t target_bytes __attribute__((vector_size(width)));
  const std::uint32_t steps = size - 1;
  std::uint32_t outputs[(planned_shuffle_size_max - 1) * planned_shuffle_batch];
  lane_outputs<words, group>(seeds, seed_count, steps, outputs);
  for (std::uint32_t k = 0; k < steps; ++k) {
    const std::uint32_t d = size - k;
    const std::uint32_t fold = folds[d];
    const std::uint32_t fraction = fractions[d];
    for (std::size_t lane = 0; lane < planned_shuffle_batch && lane < seed_count; lane += width) {
      words r;
      std::memcpy(&r, outputs + k * planned_shuffle_batch + lane, sizeof r);
      const target_bytes target = __builtin_convertvector(exact_remainder(r, d, fold, fraction) + k, target_bytes);
      std::memcpy(targets + k * planned_shuffle_batch + lane, &target, sizeof target);
    }
  }
}

}  // namespace
}  // namespace veltrane
