#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "policy/class_rules.h"

namespace veltrane {

// Writes the strength of one password of `length` characters from `pool`
// (its entropy in bits, with one decimal) to `sink`, as a line.
void show_strength(std::ostream& sink, const std::string& pool, std::int32_t length, const class_rules& rules);

// Writes the strength of one passphrase of `length` words drawn from
// `words` distinct words, joined by separators drawn from `separators`
// characters (1 for a fixed separator), to `sink`, as a line of the same form.
void show_passphrase_strength(std::ostream& sink, std::size_t words, std::int32_t length, std::size_t separators);

// A list of fewer distinct words than this is named as too small: below
// about 10 bits a word a passphrase needs many words to be strong.
inline constexpr std::size_t small_list_words = 1000;

// The warning for the list `list_name` of `words` distinct words in use,
// naming the count and the bits a word; empty for a list of small_list_words
// words or more.
std::string warning_of_small_list(const std::string& list_name, std::size_t words);

// The message for a length too short to hold every class of `pool`: the
// length it takes, and the classes.
std::string class_shortfall(const std::string& pool);

// Why passwords of `length` characters from `pool` cannot be drawn under
// --every-class (`every_class`) and the minimums of --min-* (by their
// classes' places); empty when they can. In this order: a minimum of a class
// the pool lacks and a length shorter than the rules take, as judge_rules
// finds them, and rules that a drawn password meets less often than
// least_rule_probability ("1 in N").
std::string rules_shortfall(const std::string& pool, std::int32_t length, bool every_class,
                            const std::array<std::int32_t, 4>& minimums);

}  // namespace veltrane
