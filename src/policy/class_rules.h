#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "policy/char_classes.h"

namespace veltrane {

// The least number of characters of each class every password holds, by
// the class's place: 0 digits, 1 upper-case letters, 2 lower-case letters,
// 3 every other byte. All 0: no rule.
struct class_rules {
  std::array<std::int32_t, 4> at_least{};
};

// The place of a class in class_rules.
int place_of(class_set one_class);

// The rules a pass of `pool` follows: each class's minimum, and 1 for every
// class the pool holds where `every_class` asks for it and the minimum is 0.
class_rules rules_for(const std::string& pool, bool every_class, const std::array<std::int32_t, 4>& minimums);

// Whether any class has a minimum.
bool has_rules(const class_rules& rules);

// The characters the rules take at least: the sum of the minimums.
std::int64_t rules_length(const class_rules& rules);

// Whether a password of `length` characters from `pool` can meet `rules`:
// the pool holds every class they ask for and the length takes their sum.
bool can_meet(const std::string& pool, std::int32_t length, const class_rules& rules);

}  // namespace veltrane
