/*
 * Builds minimums per class and tests them against a pool and a length. A class is bit 1 << place
 * in a set and slot place in the array, so both orders must stay in step.
 */
#include "policy/class_rules.h"

#include <algorithm>

namespace veltrane {

int place_of(class_set one_class) {
  switch (one_class) {
    case digit_class:
      return 0;
    case upper_class:
      return 1;
    case lower_class:
      return 2;
    default:
      return 3;
  }
}

class_rules rules_for(const std::string& pool, bool every_class, const std::array<std::int32_t, 4>& minimums) {
  const class_set held = every_class ? classes_in(pool) : 0;
  class_rules rules;
  for (int place = 0; place < 4; ++place) {
    const bool asked = every_class && (held >> place & 1) != 0;
    // For a held class asked for, 0 becomes 1 and 3 stays 3; otherwise a negative minimum becomes
    // 0.
    rules.at_least[place] = std::max(minimums[place], asked ? 1 : 0);
  }
  return rules;
}

bool has_rules(const class_rules& rules) {
  return std::any_of(rules.at_least.begin(), rules.at_least.end(), [](std::int32_t n) { return n > 0; });
}

std::int64_t rules_length(const class_rules& rules) {
  // 64 bits, because four large minimums can sum past the 32-bit range.
  std::int64_t sum = 0;
  for (std::int32_t n : rules.at_least) sum += std::max(n, 0);
  return sum;
}

bool can_meet(const std::string& pool, std::int32_t length, const class_rules& rules) {
  if (!has_rules(rules)) return true;
  const class_set held = classes_in(pool);
  for (int place = 0; place < 4; ++place) {
    if (rules.at_least[place] > 0 && (held >> place & 1) == 0) return false;
  }
  return rules_length(rules) <= std::max(length, 0);
}

}  // namespace veltrane
