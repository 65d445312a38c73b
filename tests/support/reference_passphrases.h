#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace veltrane_test {

// The passphrases the writer must produce for these OS random values, one per
// word in order, computed step by step: an index vector 0..n-1 over the n
// words, before every word a walk k = 0..n-2 exchanging k and
// k + r mod (n - k) with the outputs r of an MT19937 seeded with the word's
// value, the word named by the entry at the pick position, which runs from 0
// in every passphrase and wraps after n - 1; the words joined by `separator`.
std::vector<std::string> reference_passphrases(const std::vector<std::string>& words, const std::string& separator,
                                               std::int32_t length, std::int32_t count,
                                               const std::vector<std::uint32_t>& seeds);

// The same with each separator drawn from `characters`: before every
// separator a walk of a second index vector 0..m-1 over the m characters,
// with the outputs of an MT19937 seeded with the separator's value, the
// character named by the entry at the separator's pick position (0 at each
// passphrase's first separator, wrapping after m - 1). The values are taken
// in the order the passphrase reads: word, separator, word, ...
std::vector<std::string> reference_passphrases_drawn(const std::vector<std::string>& words,
                                                     const std::string& characters, std::int32_t length,
                                                     std::int32_t count, const std::vector<std::uint32_t>& seeds);

}  // namespace veltrane_test
