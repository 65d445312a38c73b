/*
 * Makes the walk of shuffle_with_seed with the generator advanced a whole state at a time.
 * wide_walk expands the seed into a state, then alternates twist and temper, spending one output
 * per exchange until size - 1 are made. Remainders come from a table that prepare_wide_walk must
 * already have made for the same size.
 */
#include "shuffle/wide_walk.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "os/secret_memory.h"
#include "shuffle/mt19937_parameters.h"

namespace veltrane {

namespace {

using mt19937::lower_mask;
using mt19937::shift_words;
using mt19937::state_words;
using mt19937::upper_mask;

// Four state words side by side (SSE2, on every x86-64).
typedef std::uint32_t four_words __attribute__((vector_size(16)));

four_words load(const std::uint32_t* from) {
  // Copied with memcpy because addresses such as state + i + 1 are not 16-byte aligned.
  four_words words;
  std::memcpy(&words, from, sizeof words);
  return words;
}

void store(std::uint32_t* to, four_words words) { std::memcpy(to, &words, sizeof words); }

// Serves single words and vectors alike: 0 - (y & 1) is all ones for odd y and zero for even,
// selecting twist_matrix without a branch.
template <typename word>
word twisted(word here, word next, word far) {
  const word y = (here & upper_mask) | (next & lower_mask);
  return far ^ (y >> 1) ^ ((word{} - (y & 1u)) & mt19937::twist_matrix);
}

// The generator's next 624 words, in place: the first 227 mix in words not
// yet replaced, the rest words already replaced, at distances of at least
// four, so four words at a time read what the plain order would.
void twist(std::uint32_t* state) {
  constexpr int head = state_words - shift_words;
  int i = 0;
  for (; i + 4 <= head; i += 4) {
    store(state + i, twisted(load(state + i), load(state + i + 1), load(state + i + shift_words)));
  }
  // 227 is 56 * 4 + 3, so three words are left to do singly.
  for (; i < head; ++i) state[i] = twisted(state[i], state[i + 1], state[i + shift_words]);
  static_assert((state_words - 1 - head) % 4 == 0, "the words up to the last fill whole vectors");
  for (; i < state_words - 1; i += 4) {
    store(state + i, twisted(load(state + i), load(state + i + 1), load(state + i - head)));
  }
  // The last word's successor is state[0], which by now is already replaced, as the generator's
  // definition requires.
  state[state_words - 1] = twisted(state[state_words - 1], state[0], state[shift_words - 1]);
}

void temper(const std::uint32_t* state, std::uint32_t* outputs) {
  for (int i = 0; i < state_words; i += 4) {
    store(outputs + i, mt19937::tempered(load(state + i)));
  }
}

}  // namespace

void prepare_wide_walk(std::vector<std::uint64_t>& reciprocals, std::uint32_t size) {
  // The table is indexed by divisor, so its length tells which size it was made for.
  if (reciprocals.size() == std::size_t(size) + 1) return;
  reciprocals.assign(std::size_t(size) + 1, 0);
  // Gives 2^64 / d rounded up, exact for powers of two: for d = 4, (2^62 - 1) + 1.
  for (std::uint32_t d = 2; d <= size; ++d) reciprocals[d] = std::numeric_limits<std::uint64_t>::max() / d + 1;
}

void wide_walk(std::int32_t* first, std::uint32_t size, std::uint32_t seed,
               const std::vector<std::uint64_t>& reciprocals) {
  alignas(16) std::uint32_t state[state_words];
  alignas(16) std::uint32_t outputs[state_words];
  state[0] = seed;
  for (int i = 1; i < state_words; ++i) {
    state[i] = mt19937::next_init_word(state[i - 1], static_cast<std::uint32_t>(i));
  }
  const std::uint64_t* const reciprocal = reciprocals.data();
  for (std::uint32_t k = 0; k + 1 < size;) {
    twist(state);
    temper(state, outputs);
    // A pool of 626 needs 625 outputs: 624 from the first state and one from a second.
    const std::uint32_t end = k + std::min<std::uint32_t>(state_words, size - 1 - k);
    for (const std::uint32_t* r = outputs; k < end; ++k, ++r) {
      const std::uint32_t d = size - k;
      std::swap(first[k], first[k + reciprocal_remainder(*r, reciprocal[d], d)]);
    }
  }
  wipe_object(state);
  wipe_object(outputs);
}

}  // namespace veltrane
