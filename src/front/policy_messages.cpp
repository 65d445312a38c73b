#include "front/policy_messages.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "cli/option_table.h"
#include "front/front_texts.h"
#include "front/passphrase_texts.h"
#include "policy/char_classes.h"
#include "policy/strength.h"

namespace veltrane {

namespace {

// `value` with one decimal. The program never leaves the "C" locale for
// numbers, so the decimal point is a full stop.
std::string with_one_decimal(double value) {
  char digits[64];
  const int size = std::snprintf(digits, sizeof digits, "%.1f", value);
  return std::string(digits, static_cast<std::size_t>(size > 0 ? size : 0));
}

void show_bits(std::ostream& sink, const char* head, double bits) {
  sink << head << with_one_decimal(bits) << strength_tail() << std::endl;
}

}  // namespace

void show_strength(std::ostream& sink, const std::string& pool, std::int32_t length, const class_rules& rules) {
  show_bits(sink, strength_head(), password_entropy(pool, length, rules));
}

void show_passphrase_strength(std::ostream& sink, std::size_t words, std::int32_t length, std::size_t separators) {
  show_bits(sink, passphrase_strength_head(), passphrase_entropy(words, length, separators));
}

std::string class_shortfall(const std::string& pool) {
  const class_set classes = classes_in(pool);
  return std::string(shortfall_head()) + std::to_string(class_count(classes)) + shortfall_middle() +
         ((classes & other_class) != 0 ? shortfall_other() : "") + shortfall_tail();
}

std::string rules_shortfall(const std::string& pool, std::int32_t length, bool every_class,
                            const std::array<std::int32_t, 4>& minimums) {
  const class_set held = has_rules(class_rules{minimums}) ? classes_in(pool) : 0;
  for (int place = 0; place < 4; ++place) {
    if (minimums[place] > 0 && (held >> place & 1) == 0) {
      return std::string(minimum_option(place)->name) + missing_class_head() + class_name(place) + missing_class_tail();
    }
  }
  const class_rules rules = rules_for(pool, every_class, minimums);
  if (rules_length(rules) > std::max(length, 0)) {
    if (!has_rules(class_rules{minimums})) return class_shortfall(pool);
    std::string classes;
    for (int place = 0; place < 4; ++place) {
      if (rules.at_least[place] == 0) continue;
      if (!classes.empty()) classes += rules_shortfall_separator();
      classes += std::string(class_name(place)) + " " + std::to_string(rules.at_least[place]);
    }
    return std::string(rules_shortfall_head()) + std::to_string(rules_length(rules)) + rules_shortfall_middle() +
           classes + rules_shortfall_tail();
  }
  if (!has_rules(rules)) return std::string();
  const double probability = rule_probability(pool, length, rules);
  if (!(probability < least_rule_probability)) return std::string();
  // 1 in N, N rounded down; where the probability is beyond a double's
  // range, the largest N a double holds.
  const double odds = probability > 0 ? 1 / probability : 1.7976931348623157e308;
  std::string n;
  if (odds < 9.0e18) {
    n = std::to_string(static_cast<std::uint64_t>(odds));
  } else {
    char digits[400];
    const int size = std::snprintf(digits, sizeof digits, "%.0f", odds);
    n.assign(digits, static_cast<std::size_t>(size > 0 ? size : 0));
  }
  return std::string(seldom_met_head()) + n + seldom_met_tail();
}

}  // namespace veltrane
