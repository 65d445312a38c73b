/*
 * Computes expected passwords from a hand-written MT19937 and a drawer that reshuffles its index
 * vector before each character. The drawer's order and seed position carry over from one password
 * to the next, while the pick position restarts. The rule-based variants draw whole passwords the
 * same way and filter them afterwards, so a rejected password still uses up its seeds and still
 * changes the order for those that follow.
 */
#include "reference_passwords.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace veltrane_test {

std::vector<std::uint32_t> mt19937_outputs(std::uint32_t seed, std::size_t count) {
  constexpr int n = 624;
  constexpr int m = 397;
  std::vector<std::uint32_t> state(n);
  state[0] = seed;
  for (int k = 1; k < n; ++k) {
    state[k] = 1812433253u * (state[k - 1] ^ (state[k - 1] >> 30)) + static_cast<std::uint32_t>(k);
  }
  std::vector<std::uint32_t> outputs;
  // Starting at the end forces a state update before the first output; the seeded words themselves
  // are never put out.
  int next = n;
  while (outputs.size() < count) {
    if (next == n) {
      for (int k = 0; k < n; ++k) {
        const std::uint32_t y = (state[k] & 0x80000000u) | (state[(k + 1) % n] & 0x7fffffffu);
        // The update works in place and relies on ascending k: from k = 227 on, (k + m) % n points
        // at words already renewed in this pass, and k = 623 reads the new state[0].
        state[k] = state[(k + m) % n] ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
      }
      next = 0;
    }
    std::uint32_t y = state[next++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    outputs.push_back(y);
  }
  return outputs;
}

namespace {

// Draws password after password by the step-by-step procedure.
struct reference_drawer {
  std::string pool;
  std::vector<std::int32_t> indices;
  // Held by reference, so the caller's vector must outlive the drawer.
  const std::vector<std::uint32_t>& seeds;
  // With one seed per character, this is also the offset of the next character drawn, which the
  // dropped list relies on.
  std::size_t next_seed = 0;

  reference_drawer(const std::string& characters, const std::vector<std::uint32_t>& values)
      : pool(characters), indices(characters.size()), seeds(values) {
    std::iota(indices.begin(), indices.end(), 0);
  }

  std::string next_password(std::int32_t length) {
    const std::uint32_t n = static_cast<std::uint32_t>(pool.size());
    std::string password;
    std::uint32_t pick = 0;
    for (std::int32_t c = 0; c < length; ++c) {
      // A pool of one character needs no outputs but still uses up a seed.
      const std::vector<std::uint32_t> r = mt19937_outputs(seeds.at(next_seed++), n > 0 ? n - 1 : 0);
      for (std::uint32_t k = 0; k + 1 < n; ++k) std::swap(indices[k], indices[k + r[k] % (n - k)]);
      password.push_back(pool[static_cast<std::size_t>(indices[pick])]);
      pick = pick == n - 1 ? 0 : pick + 1;
    }
    return password;
  }
};

// Which of the four kinds of byte `text` has: digits, A-Z, a-z, the rest.
std::vector<bool> kinds_in(const std::string& text) {
  std::vector<bool> kinds(4, false);
  // Unsigned, so that bytes from 0x80 up compare as large values and land in the last kind.
  for (unsigned char byte : text) {
    const bool digit = byte >= 0x30 && byte <= 0x39;
    const bool upper = byte >= 0x41 && byte <= 0x5a;
    const bool lower = byte >= 0x61 && byte <= 0x7a;
    kinds[digit ? 0 : upper ? 1 : lower ? 2 : 3] = true;
  }
  return kinds;
}

}  // namespace

std::vector<std::string> reference_passwords(const std::string& pool, std::int32_t length, std::int32_t count,
                                             const std::vector<std::uint32_t>& seeds) {
  reference_drawer drawer(pool, seeds);
  std::vector<std::string> passwords;
  for (std::int32_t p = 0; p < count; ++p) passwords.push_back(drawer.next_password(length));
  return passwords;
}

std::vector<std::string> reference_every_class_passwords(const std::string& pool, std::int32_t length,
                                                         std::int32_t count, const std::vector<std::uint32_t>& seeds,
                                                         std::vector<std::size_t>* dropped) {
  // With zero minimums, the every_class flag alone sets the rule: at least one byte of each kind
  // the pool has.
  return reference_counted_passwords(pool, length, count, seeds, {0, 0, 0, 0}, true, dropped);
}

std::vector<std::string> reference_counted_passwords(const std::string& pool, std::int32_t length, std::int32_t count,
                                                     const std::vector<std::uint32_t>& seeds,
                                                     const std::vector<int>& at_least, bool every_class,
                                                     std::vector<std::size_t>* dropped) {
  const std::vector<bool> in_pool = kinds_in(pool);
  reference_drawer drawer(pool, seeds);
  std::vector<std::string> passwords;
  while (passwords.size() < static_cast<std::size_t>(count)) {
    const std::size_t start = drawer.next_seed;
    // Seeds must also cover the passwords left out; if they run out before enough are kept, at()
    // in the drawer throws.
    const std::string password = drawer.next_password(length);
    std::vector<int> held(4, 0);
    for (char byte : password) {
      const std::vector<bool> kind = kinds_in(std::string(1, byte));
      for (std::size_t k = 0; k < 4; ++k) held[k] += kind[k] ? 1 : 0;
    }
    bool kept = true;
    for (std::size_t k = 0; k < 4; ++k) {
      // The stricter rule wins: a minimum of 3 stays 3, while 0 becomes 1 if the pool has that
      // kind and every_class is set. at_least needs four entries, or at() throws.
      const int wanted = std::max(at_least.at(k), every_class && in_pool[k] ? 1 : 0);
      kept = kept && held[k] >= wanted;
    }
    if (kept) {
      passwords.push_back(password);
    } else if (dropped != nullptr) {
      // With length 8, leaving out the second password drawn records 8.
      dropped->push_back(start);
    }
  }
  return passwords;
}

std::string as_lines(const std::vector<std::string>& passwords) {
  std::string text;
  for (const std::string& password : passwords) text += password + "\n";
  return text;
}

}  // namespace veltrane_test
