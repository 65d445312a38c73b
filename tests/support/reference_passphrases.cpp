/*
 * Builds expected passphrases one draw at a time: a seed gives a fresh run of mt19937_outputs,
 * which shuffles an index vector, and the entry at the pick position names the word or separator.
 * The order left by one draw is where the next begins, across passphrases too, so the seeds must
 * be used in exact sequence.
 */
#include "reference_passphrases.h"

#include <numeric>
#include <utility>

#include "reference_passwords.h"

namespace veltrane_test {

std::vector<std::string> reference_passphrases(const std::vector<std::string>& words, const std::string& separator,
                                               std::int32_t length, std::int32_t count,
                                               const std::vector<std::uint32_t>& seeds) {
  const std::size_t n = words.size();
  std::vector<std::size_t> entries(n);
  std::iota(entries.begin(), entries.end(), std::size_t(0));
  std::size_t seed_at = 0;
  std::vector<std::string> passphrases;
  for (std::int32_t made = 0; made < count; ++made) {
    std::string passphrase;
    for (std::int32_t place = 0; place < length; ++place) {
      // at() throws std::out_of_range when there are fewer than count * length seeds; surplus ones
      // are ignored.
      const std::vector<std::uint32_t> outputs = mt19937_outputs(seeds.at(seed_at++), n - 1);
      // For n = 3 and outputs 5, 4, the order 0, 1, 2 becomes 2, 1, 0: k = 0 swaps with 0 + 5 % 3
      // = 2, then k = 1 with itself.
      for (std::size_t k = 0; k + 1 < n; ++k) std::swap(entries[k], entries[k + outputs[k] % (n - k)]);
      if (place > 0) passphrase += separator;
      passphrase += words[entries[static_cast<std::size_t>(place) % n]];
    }
    passphrases.push_back(passphrase);
  }
  return passphrases;
}

namespace {

// An index vector walked before every draw, and the draw at a pick position.
struct walked_entries {
  std::vector<std::size_t> entries;

  explicit walked_entries(std::size_t n) : entries(n) { std::iota(entries.begin(), entries.end(), std::size_t(0)); }

  std::size_t draw(std::uint32_t seed, std::size_t pick) {
    const std::size_t n = entries.size();
    const std::vector<std::uint32_t> outputs = mt19937_outputs(seed, n - 1);
    for (std::size_t k = 0; k + 1 < n; ++k) std::swap(entries[k], entries[k + outputs[k] % (n - k)]);
    return entries[pick % n];
  }
};

}  // namespace

std::vector<std::string> reference_passphrases_drawn(const std::vector<std::string>& words,
                                                     const std::string& characters, std::int32_t length,
                                                     std::int32_t count, const std::vector<std::uint32_t>& seeds) {
  walked_entries word_entries(words.size());
  walked_entries separator_entries(characters.size());
  // Both index vectors draw on this one position, so a passphrase of 3 words uses 5 seeds.
  std::size_t seed_at = 0;
  std::vector<std::string> passphrases;
  for (std::int32_t made = 0; made < count; ++made) {
    std::string passphrase;
    for (std::int32_t place = 0; place < length; ++place) {
      if (place > 0) {
        // The first separator comes at place 1, hence the - 1. It must be drawn before the word,
        // or the two would exchange seeds.
        passphrase += characters[separator_entries.draw(seeds.at(seed_at++), static_cast<std::size_t>(place - 1))];
      }
      passphrase += words[word_entries.draw(seeds.at(seed_at++), static_cast<std::size_t>(place))];
    }
    passphrases.push_back(passphrase);
  }
  return passphrases;
}

}  // namespace veltrane_test
