#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace veltrane_test {

// The passphrases the writer must produce for these OS random values, worked
// out step by step: each word from the next value x over the n words, as
// m = x * n in 64 bits, l = m mod 2^32; while l < 2^32 mod n the next value
// is taken for x instead; the word is then number m / 2^32 of the list,
// counted from 0. The words joined by `separator`. Throws std::out_of_range
// when the values run out.
std::vector<std::string> reference_passphrases(const std::vector<std::string>& words, const std::string& separator,
                                               std::int32_t length, std::int32_t count,
                                               const std::vector<std::uint32_t>& seeds);

// The same with each separator drawn from the m `characters` the same way,
// from the value after its word's: the values are taken in the order the
// passphrase reads, word, separator, word, ..., a rejected value followed by
// the one taken in its place.
std::vector<std::string> reference_passphrases_drawn(const std::vector<std::string>& words,
                                                     const std::string& characters, std::int32_t length,
                                                     std::int32_t count, const std::vector<std::uint32_t>& seeds);

// The first `count` values that a draw from a list of `size` entries
// rejects, in ascending order: those x whose x * size mod 2^32 falls below
// 2^32 mod size (none when size is a power of two).
std::vector<std::uint32_t> rejected_values(std::uint32_t size, std::size_t count);

// Values for `count` passphrases of `length` words from a list of `words`
// entries, with the separators drawn from `characters` entries between them
// unless that is 0: one value for each draw, none of them rejected, and
// before every `every`-th draw one value or more that its draw rejects
// (where its list's size is not a power of two), so that a writer must take
// them all, in order, to draw what the reference draws.
std::vector<std::uint32_t> values_with_rejections(std::uint32_t words, std::uint32_t characters, std::int32_t length,
                                                  std::int32_t count, std::size_t every, std::uint64_t seed);

}  // namespace veltrane_test
