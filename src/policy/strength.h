#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "policy/class_rules.h"

namespace veltrane {

// Below this probability that a drawn password meets its rules, the rules
// are refused: the passwords that fall short would be drawn again for too long.
inline constexpr double least_rule_probability = 1.0e-4;

// The Shannon entropy, in bits, of one password of `length` characters, each
// drawn from the positions of `pool` alike (so a byte at two positions is
// twice as likely), of the passwords that meet `rules`, each as likely
// against the others as before. For a pool of distinct bytes, log2 of the
// number of passwords that meet them. 0 for a length below 1, and where no
// password of that length meets them.
double password_entropy(const std::string& pool, std::int32_t length, const class_rules& rules);

// The probability that a password of `length` characters drawn from the
// positions of `pool` meets `rules`; 1 without rules.
double rule_probability(const std::string& pool, std::int32_t length, const class_rules& rules);

// The entropy, in bits, of one passphrase of `length` words, each drawn from
// `words` distinct words alike, with the `length` - 1 separators between
// them each drawn from `separators` characters alike (1 for a fixed one):
// length x log2(words) + (length - 1) x log2(separators). 0 for a length
// below 1.
double passphrase_entropy(std::size_t words, std::int32_t length, std::size_t separators = 1);

}  // namespace veltrane
