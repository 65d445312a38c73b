/*
 * Builds the expected passphrases from a plain list of 32-bit values in the most direct way, one
 * draw after another, for comparison with the real writer. Both generators take entries through
 * value_stream, which passes over values that would favour some entries. The last two functions
 * work the other way round: they find such rejected values and plant them in an input list, so
 * that a test is sure to meet them.
 */
#include "reference_passphrases.h"

#include "scripted_random.h"

namespace veltrane_test {

namespace {

// The next values of a list, taken one at a time.
struct value_stream {
  // A reference, so the list must outlive the stream.
  const std::vector<std::uint32_t>& values;
  std::size_t taken = 0;

  // at() throws std::out_of_range when the list runs out, so too short an input cannot pass
  // unnoticed.
  std::uint32_t next() { return values.at(taken++); }

  // The entry of a list of `size` the next values name, rejected ones
  // passed over.
  std::size_t entry_of(std::size_t size) {
    // The product of a value and n is split at 2^32: the upper part is the entry, the lower part
    // decides on rejection. For n = 6, 2^32 mod 6 is 4, so lower parts under 4 are rejected: value
    // 0 gives 0 and is passed over, value 1 gives 6 and names entry 0.
    const std::uint64_t n = size;
    const std::uint64_t wrap = std::uint64_t(1) << 32;
    std::uint64_t m = std::uint64_t(next()) * n;
    std::uint64_t l = m % wrap;
    // The limit t is below n, so a lower part of n or more needs no division. For a power of two t
    // is 0 and nothing is rejected.
    if (l < n) {
      const std::uint64_t t = wrap % n;
      while (l < t) {
        m = std::uint64_t(next()) * n;
        l = m % wrap;
      }
    }
    return static_cast<std::size_t>(m / wrap);
  }
};

}  // namespace

std::vector<std::string> reference_passphrases(const std::vector<std::string>& words, const std::string& separator,
                                               std::int32_t length, std::int32_t count,
                                               const std::vector<std::uint32_t>& seeds) {
  value_stream stream{seeds};
  std::vector<std::string> passphrases;
  for (std::int32_t made = 0; made < count; ++made) {
    std::string passphrase;
    for (std::int32_t place = 0; place < length; ++place) {
      if (place > 0) passphrase += separator;
      passphrase += words.at(stream.entry_of(words.size()));
    }
    passphrases.push_back(passphrase);
  }
  return passphrases;
}

std::vector<std::string> reference_passphrases_drawn(const std::vector<std::string>& words,
                                                     const std::string& characters, std::int32_t length,
                                                     std::int32_t count, const std::vector<std::uint32_t>& seeds) {
  value_stream stream{seeds};
  std::vector<std::string> passphrases;
  for (std::int32_t made = 0; made < count; ++made) {
    std::string passphrase;
    for (std::int32_t place = 0; place < length; ++place) {
      // The separator is drawn before the word it precedes, so a length of 3 uses word, character,
      // word, character, word: five draws. Each byte of `characters` is one entry.
      if (place > 0) passphrase += characters.at(stream.entry_of(characters.size()));
      passphrase += words.at(stream.entry_of(words.size()));
    }
    passphrases.push_back(passphrase);
  }
  return passphrases;
}

std::vector<std::uint32_t> rejected_values(std::uint32_t size, std::size_t count) {
  // Each multiple j * 2^32 is passed by the product of the least x with
  // x * size >= j * 2^32, by less than size: those that pass it by less than
  // 2^32 mod size are the rejected values.
  const std::uint64_t wrap = std::uint64_t(1) << 32;
  std::vector<std::uint32_t> rejected;
  for (std::uint64_t j = 0; j < size && rejected.size() < count; ++j) {
    // Division rounded up. For size 6, j = 1 gives 715827883, whose product passes 2^32 by 2 and
    // is rejected; j = 2 passes its multiple by 4, the limit itself, and is not.
    const std::uint64_t x = (j * wrap + size - 1) / size;
    if (x * size - j * wrap < wrap % size) rejected.push_back(static_cast<std::uint32_t>(x));
  }
  return rejected;
}

std::vector<std::uint32_t> values_with_rejections(std::uint32_t words, std::uint32_t characters, std::int32_t length,
                                                  std::int32_t count, std::size_t every, std::uint64_t seed) {
  const std::uint64_t wrap = std::uint64_t(1) << 32;
  const auto rejects = [&](std::uint32_t size, std::uint32_t x) {
    return std::uint64_t(x) * size % wrap < wrap % size;
  };
  // Draws per passphrase: with characters, a length of 3 takes 3 words and 2 separators.
  const std::size_t per_line = characters != 0 && length >= 2 ? 2 * std::size_t(length) - 1 : std::size_t(length);
  const std::vector<std::uint32_t> rejected_words = rejected_values(words, 3);
  const std::vector<std::uint32_t> rejected_characters =
      characters != 0 ? rejected_values(characters, 3) : std::vector<std::uint32_t>();
  std::vector<std::uint32_t> arbitrary = arbitrary_values(per_line * std::size_t(count), seed);
  std::vector<std::uint32_t> values;
  for (std::size_t draw = 0; draw < arbitrary.size(); ++draw) {
    // Within a passphrase the even draws are words and the odd ones separators, the order
    // reference_passphrases_drawn uses.
    const bool separator = characters != 0 && length >= 2 && draw % per_line % 2 == 1;
    const std::uint32_t size = separator ? characters : words;
    const std::vector<std::uint32_t>& rejected = separator ? rejected_characters : rejected_words;
    // `every` must not be 0. A size that is a power of two has no rejected values, so nothing is
    // planted for it.
    if (draw % every == 0 && !rejected.empty()) {
      // One rejected value, or two before every third planting.
      for (std::size_t k = 0; k < (draw / every % 3 == 2 ? 2u : 1u); ++k) {
        values.push_back(rejected[(draw / every + k) % rejected.size()]);
      }
    }
    // Moved up until accepted, so that each draw ends on exactly one kept value and the planted
    // ones are the only rejections.
    std::uint32_t kept = arbitrary[draw];
    while (rejects(size, kept)) ++kept;
    values.push_back(kept);
  }
  return values;
}

}  // namespace veltrane_test
