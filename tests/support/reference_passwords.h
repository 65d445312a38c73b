#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace veltrane_test {

// The first `count` outputs of an MT19937 seeded with `seed`, computed from
// the generator's published definition (independently of <random>).
std::vector<std::uint32_t> mt19937_outputs(std::uint32_t seed, std::size_t count);

// The passwords the writer must produce for these OS random values, one per
// character in order, computed step by step: index vector 0..n-1, before every
// character a walk k = 0..n-2 exchanging k and k + r mod (n - k), pick position
// from 0 in every password, wrapping after n - 1.
std::vector<std::string> reference_passwords(const std::string& pool, std::int32_t length, std::int32_t count,
                                             const std::vector<std::uint32_t>& seeds);

// The passwords the writer must produce with the class rule: passwords are
// drawn one after another as above, and one that lacks a digit, an
// upper-case letter, a lower-case letter or (when the pool has one) any other
// byte is left out, until `count` have been kept. `dropped`, when given,
// receives the character offsets at which the left-out passwords began.
std::vector<std::string> reference_every_class_passwords(const std::string& pool, std::int32_t length,
                                                         std::int32_t count, const std::vector<std::uint32_t>& seeds,
                                                         std::vector<std::size_t>* dropped = nullptr);

// The passwords the writer must produce with minimum counts: drawn one after
// another as above, those that hold fewer than at_least[0] digits,
// at_least[1] upper-case letters, at_least[2] lower-case letters or
// at_least[3] other bytes left out (with `every_class`, also those that lack
// a kind of byte the pool has), until `count` have been kept.
std::vector<std::string> reference_counted_passwords(const std::string& pool, std::int32_t length, std::int32_t count,
                                                     const std::vector<std::uint32_t>& seeds,
                                                     const std::vector<int>& at_least, bool every_class,
                                                     std::vector<std::size_t>* dropped = nullptr);

// The passwords as the writer puts them out: each followed by a line feed.
std::string as_lines(const std::vector<std::string>& passwords);

}  // namespace veltrane_test
