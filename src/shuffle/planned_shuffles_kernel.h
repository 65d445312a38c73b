#pragma once
// The body of the planner and of the walks that plan as they go, written once
// over GCC vector types and compiled once per instruction set
// (planned_shuffles_sse2.cpp, planned_shuffles_avx2.cpp,
// planned_shuffles_avx512.cpp, planned_shuffles_avx512vbmi.cpp).
// Everything here has internal linkage and uses no library templates, so
// the copies built for different instruction sets cannot be mixed up by the
// linker.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include <immintrin.h>

#include "shuffle/exact_remainder.h"
#include "shuffle/mt19937_parameters.h"
#include "shuffle/planned_shuffles.h"

namespace veltrane {
namespace {

constexpr std::uint32_t mt_shift = mt19937::shift_words;

static_assert(planned_shuffle_size_max <= 255, "exact_remainder needs d <= 255");

// The factors of exact_remainder for every divisor a plan meets.
struct divisor_tables {
  remainder_factors factors[planned_shuffle_size_max + 1];
  constexpr divisor_tables() : factors() {
    for (std::uint32_t d = 2; d <= planned_shuffle_size_max; ++d) factors[d] = factors_for(d);
  }
};

constexpr divisor_tables divisors{};

// A plan's lanes as vectors of `words`, and what a step needs of the plan,
// copied out of plan_progress so that it stays in registers while bytes are
// stored elsewhere.
template <class words>
struct plan_lanes {
  static constexpr std::size_t width = sizeof(words) / sizeof(std::uint32_t);
  static constexpr std::size_t vectors = planned_shuffle_batch / width;
  static_assert(planned_shuffle_batch % width == 0, "the batch fills whole vectors");

  words word[vectors];
  // position in every lane, so that a step adds it to the words without
  // moving it over from a general register.
  words position_words;
  std::uint32_t position;
  std::uint32_t last;
  std::uint32_t size;
  std::uint32_t* head;
  std::uint8_t* targets;
};

// The vectors are copied one by one and never have their address taken, so
// that the compiler can keep each in a register of its own.
template <class words>
inline plan_lanes<words> load_lanes(plan_progress& plan) {
  typedef plan_lanes<words> shape;
  plan_lanes<words> lanes;
#pragma GCC unroll 8
  for (std::size_t v = 0; v < shape::vectors; ++v) {
    words word;
    std::memcpy(&word, plan.words + v * shape::width, sizeof word);
    lanes.word[v] = word;
  }
  lanes.position = plan.position;
  lanes.position_words = words{} + plan.position;
  lanes.last = plan.last;
  lanes.size = plan.size;
  lanes.head = plan.head.data();
  lanes.targets = plan.targets;
  return lanes;
}

template <class words>
inline void store_lanes(const plan_lanes<words>& lanes, plan_progress& plan) {
  typedef plan_lanes<words> shape;
#pragma GCC unroll 8
  for (std::size_t v = 0; v < shape::vectors; ++v) {
    const words word = lanes.word[v];
    std::memcpy(plan.words + v * shape::width, &word, sizeof word);
  }
  plan.position = lanes.position;
}

template <class words>
inline void next_position(plan_lanes<words>& lanes) {
  ++lanes.position;
  lanes.position_words += 1u;
}

// The vectors of a plan's lanes are independent initialisation chains in
// flight together: each step of one chain waits for the multiplication of the
// step before.
template <class words>
inline void advance_init_words(plan_lanes<words>& lanes) {
#pragma GCC unroll 8
  for (std::size_t v = 0; v < plan_lanes<words>::vectors; ++v) {
    lanes.word[v] = mt19937::next_init_word(lanes.word[v], lanes.position_words);
  }
}

// The part of output k that state words k and k + 1 give, kept from the
// first n - 1 steps until word 397 + k comes: (y >> 1) ^ (y odd ? 0x9908b0df
// : 0), y the top bit of word k and the other bits of word k + 1, written
// as one bit select, and y odd when word k + 1 is.
template <class words>
inline words twisted(const words& word_k, const words& word_k1) {
  const words y = word_k1 ^ ((word_k ^ word_k1) & mt19937::upper_mask);
  return (y >> 1) ^ (-(word_k1 & 1u) & mt19937::twist_matrix);
}

// Works out state word `position` and keeps what it and the word before give
// to output position - 1.
template <class words>
inline void advance_keeping_twist(plan_lanes<words>& lanes) {
  typedef plan_lanes<words> shape;
  std::uint32_t* const row = lanes.head + std::size_t(lanes.position - 1) * planned_shuffle_batch;
#pragma GCC unroll 8
  for (std::size_t v = 0; v < shape::vectors; ++v) {
    const words before = lanes.word[v];
    lanes.word[v] = mt19937::next_init_word(before, lanes.position_words);
    const words kept = twisted(before, lanes.word[v]);
    std::memcpy(row + v * shape::width, &kept, sizeof kept);
  }
}

// Output k of MT19937 from state word k + 397 and what words k and k + 1
// gave, before the first twist.
template <class words>
inline words tempered_output(const words& twisted_k, const words& word_k397) {
  return mt19937::tempered(word_k397 ^ twisted_k);
}

// Stores byte 2 of every lane, where exact_remainder_high leaves the
// remainder, as one row of a plan. Built with AVX512_VBMI
// (planned_shuffles_avx512vbmi.cpp), one byte permutation of two tables
// gathers both vectors of a batch; otherwise each vector is shifted down and
// narrowed.
template <class words, std::size_t vectors>
inline void store_target_row(const words (&high)[vectors], std::uint8_t* row) {
  constexpr std::size_t width = sizeof(words) / sizeof(std::uint32_t);
  static_assert(vectors * width == planned_shuffle_batch, "a row holds the batch");
#if defined(__AVX512VBMI__)
  if constexpr (sizeof(words) == 64 && vectors == 2) {
    // Byte 2 of lanes 0 .. 15 of the first table, then of the second; the
    // upper half of the result is not stored.
    typedef char bytes __attribute__((vector_size(64)));
    const bytes picks = {2,  6,  10, 14, 18, 22, 26, 30, 34, 38,  42,  46,  50,  54,  58,  62,
                         66, 70, 74, 78, 82, 86, 90, 94, 98, 102, 106, 110, 114, 118, 122, 126};
    const __m512i both = _mm512_permutex2var_epi8(reinterpret_cast<__m512i>(high[0]), reinterpret_cast<__m512i>(picks),
                                                  reinterpret_cast<__m512i>(high[1]));
    std::memcpy(row, &both, planned_shuffle_batch);
    return;
  }
#endif
  typedef std::uint8_t target_bytes __attribute__((vector_size(width)));
#pragma GCC unroll 8
  for (std::size_t v = 0; v < vectors; ++v) {
    const target_bytes target = __builtin_convertvector(high[v] >> 16, target_bytes);
    std::memcpy(row + v * width, &target, sizeof target);
  }
}

// With state word 397 + k just worked out, output k of every lane gives the
// target of exchange k, k + output mod (size - k), stored as the distance
// from k in one byte: the distances are below planned_shuffle_size_max, and
// a plan of bytes stays small enough for the first-level cache. The walk
// adds k to them for nothing, as it addresses element k anyway.
template <class words>
inline void store_targets(plan_lanes<words>& lanes) {
  typedef plan_lanes<words> shape;
  const std::uint32_t k = lanes.position - mt_shift;
  const remainder_factors factors = divisors.factors[lanes.size - k];
  const std::uint32_t* const row_k = lanes.head + std::size_t(k) * planned_shuffle_batch;
  words high[shape::vectors];
#pragma GCC unroll 8
  for (std::size_t v = 0; v < shape::vectors; ++v) {
    words twisted_k;
    std::memcpy(&twisted_k, row_k + v * shape::width, sizeof twisted_k);
    high[v] = exact_remainder_high(tempered_output(twisted_k, lanes.word[v]), factors);
  }
  store_target_row(high, lanes.targets + std::size_t(k) * planned_shuffle_batch);
}

// Works out the next state word of every lane, and what the plan makes of it.
template <class words>
inline void plan_step(plan_lanes<words>& lanes) {
  if (lanes.position < lanes.size) {
    advance_keeping_twist(lanes);
  } else {
    advance_init_words(lanes);
    if (lanes.position >= mt_shift) store_targets(lanes);
  }
  next_position(lanes);
}

// The rest of the plan, each stretch of state words in a loop of its own.
template <class words>
inline void finish_plan_with(plan_progress& plan) {
  plan_lanes<words> lanes = load_lanes<words>(plan);
  for (; lanes.position < lanes.size && lanes.position <= lanes.last; next_position(lanes)) {
    advance_keeping_twist(lanes);
  }
  for (; lanes.position < mt_shift && lanes.position <= lanes.last; next_position(lanes)) advance_init_words(lanes);
  for (; lanes.position <= lanes.last; next_position(lanes)) {
    advance_init_words(lanes);
    store_targets(lanes);
  }
  store_lanes(lanes, plan);
}

inline void exchange(std::uint8_t* range, std::uint32_t k, std::uint32_t distance) {
  std::uint8_t* const at = range + k;
  const std::uint8_t kept = at[0];
  at[0] = at[distance];
  at[distance] = kept;
}

// Exchange step k of the four walks. The ranges lie planned_range_stride
// apart and their plans planned_plan_stride apart, so that one register
// addresses all four of each.
inline void exchange_four(std::uint8_t* ranges, std::uint32_t k, const std::uint8_t* targets) {
  exchange(ranges, k, targets[0]);
  exchange(ranges + planned_range_stride, k, targets[planned_plan_stride]);
  exchange(ranges + 2 * planned_range_stride, k, targets[2 * planned_plan_stride]);
  exchange(ranges + 3 * planned_range_stride, k, targets[3 * planned_plan_stride]);
}

template <class words>
inline void walk_four_planning_with(std::uint8_t* ranges, const std::uint8_t* targets, std::uint32_t size,
                                    plan_progress& plan, std::uint32_t plan_steps) {
  plan_lanes<words> lanes = load_lanes<words>(plan);
  if (plan_steps == 1) {
    // The usual case: one plan step per exchange step, in stretches over
    // which the plan does the same thing, so that no step asks where the
    // plan stands.
    const std::uint32_t steps = size - 1;
    std::uint32_t k = 0;
    // Where the stretch that ends before state word plan_end (or the plan's
    // end) ends, in exchange steps.
    const auto stretch = [&](std::uint32_t plan_end) {
      const std::uint32_t end = plan_end < lanes.last + 1 ? plan_end : lanes.last + 1;
      const std::uint32_t plan_left = end - lanes.position;
      return k + (steps - k < plan_left ? steps - k : plan_left);
    };
    while (k < steps && lanes.position <= lanes.last) {
      if (lanes.position < lanes.size) {
        for (const std::uint32_t end = stretch(lanes.size); k < end; ++k, targets += planned_shuffle_batch) {
          exchange_four(ranges, k, targets);
          advance_keeping_twist(lanes);
          next_position(lanes);
        }
      } else if (lanes.position < mt_shift) {
        for (const std::uint32_t end = stretch(mt_shift); k < end; ++k, targets += planned_shuffle_batch) {
          exchange_four(ranges, k, targets);
          advance_init_words(lanes);
          next_position(lanes);
        }
      } else {
        for (const std::uint32_t end = stretch(lanes.last + 1); k < end; ++k, targets += planned_shuffle_batch) {
          exchange_four(ranges, k, targets);
          advance_init_words(lanes);
          store_targets(lanes);
          next_position(lanes);
        }
      }
    }
    for (; k < steps; ++k, targets += planned_shuffle_batch) exchange_four(ranges, k, targets);
  } else {
    for (std::uint32_t k = 0; k + 1 < size; ++k, targets += planned_shuffle_batch) {
      exchange_four(ranges, k, targets);
      for (std::uint32_t step = 0; step < plan_steps && lanes.position <= lanes.last; ++step) plan_step(lanes);
    }
  }
  store_lanes(lanes, plan);
}

}  // namespace
}  // namespace veltrane
