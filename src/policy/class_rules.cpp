/*
 * Turns requested minimums into class rules and judges whether a pool and a length can meet them,
 * looking for missing classes before it compares lengths.
 */
#include "policy/class_rules.h"

#include <algorithm>

namespace veltrane {

class_rules rules_for(const std::string& pool, bool every_class, const std::array<std::int32_t, 4>& minimums) {
  const class_set asked = every_class ? classes_in(pool) : 0;
  class_rules rules;
  for (char_class one_class : char_classes) {
    const std::size_t place = place_of(one_class);
    // The larger value wins: a minimum of 3 stays 3, while 0 becomes 1 for an asked class. A
    // negative minimum ends as 0 or 1.
    rules.at_least[place] = std::max(minimums[place], holds(asked, one_class) ? 1 : 0);
  }
  return rules;
}

bool has_rules(const class_rules& rules) {
  return std::any_of(rules.at_least.begin(), rules.at_least.end(), [](std::int32_t n) { return n > 0; });
}

std::int64_t rules_length(const class_rules& rules) {
  std::int64_t sum = 0;
  // Negative minimums count as 0, and the 64-bit sum holds four of the largest minimums without
  // overflow.
  for (std::int32_t n : rules.at_least) sum += std::max(n, 0);
  return sum;
}

rules_verdict judge_rules(const std::string& pool, std::int32_t length, const class_rules& rules) {
  if (!has_rules(rules)) return {};
  const class_set held = classes_in(pool);
  for (char_class one_class : char_classes) {
    if (rules.at_least[place_of(one_class)] > 0 && !holds(held, one_class)) {
      return {rules_fault::class_missing, one_class};
    }
  }
  if (rules_length(rules) > std::max(length, 0)) return {rules_fault::too_short};
  return {};
}

}  // namespace veltrane
