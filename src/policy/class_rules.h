#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "policy/char_classes.h"

namespace veltrane {

// The least number of characters of each class every password holds, by
// the class's place (char_class). All 0: no rule.
struct class_rules {
  std::array<std::int32_t, 4> at_least{};
};

// The rules a pass of `pool` follows: each class's minimum, and 1 for every
// class the pool holds where `every_class` asks for it and the minimum is 0.
class_rules rules_for(const std::string& pool, bool every_class, const std::array<std::int32_t, 4>& minimums);

// Whether any class has a minimum.
bool has_rules(const class_rules& rules);

// The characters the rules take at least: the sum of the minimums.
std::int64_t rules_length(const class_rules& rules);

// What keeps passwords from meeting their class rules.
enum class rules_fault : std::uint8_t {
  none,           // nothing: they can be met
  class_missing,  // the rules ask for a class the pool lacks
  too_short,      // the length is shorter than the rules take (rules_length)
};

// Whether passwords can meet their class rules, and why not.
struct rules_verdict {
  rules_fault fault = rules_fault::none;
  char_class missing = char_class::digit;  // for class_missing: the class, the first by place
};

// Whether a password of `length` characters from `pool` can meet `rules`,
// the one place that decides it: the first class they ask for that the pool
// lacks, else a length shorter than they take, else none (as without rules).
rules_verdict judge_rules(const std::string& pool, std::int32_t length, const class_rules& rules);

}  // namespace veltrane
