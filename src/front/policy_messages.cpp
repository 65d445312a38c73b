#include "front/policy_messages.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "cli/cli_texts.h"
#include "cli/option_table.h"
#include "console/program_arguments.h"
#include "console/text_places.h"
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
  // A negative size means that formatting failed, and gives an empty string.
  return std::string(digits, static_cast<std::size_t>(size > 0 ? size : 0));
}

void show_bits(std::ostream& sink, const char* strength, double bits) {
  sink << with_values(strength, {{"bits", with_one_decimal(bits)}}) << std::endl;
}

// The texts of each class, by its place: the refusal of its minimum when the
// pool lacks it (with the place {option}), and its entry, with {count}, in
// the list of what the rules ask for.
struct class_texts {
  const char* (*missing)();
  const char* (*at_least)();
};
constexpr class_texts texts_of_class[] = {
    {no_digits_for_minimum, digits_at_least},
    {no_upper_for_minimum, upper_at_least},
    {no_lower_for_minimum, lower_at_least},
    {no_symbols_for_minimum, symbols_at_least},
};

// The refusal of a minimum of `one_class`, which the pool lacks.
std::string missing_class_message(char_class one_class) {
  const std::size_t place = place_of(one_class);
  return with_values(texts_of_class[place].missing(), {{"option", minimum_option(place)->name}});
}

// The length `rules` take, and what each class asks of them.
std::string rules_length_message(const class_rules& rules) {
  std::string classes;
  for (std::size_t place = 0; place < rules.at_least.size(); ++place) {
    if (rules.at_least[place] == 0) continue;
    const std::string named =
        with_values(texts_of_class[place].at_least(), {{"count", std::to_string(rules.at_least[place])}});
    classes = classes.empty() ? named : with_values(list_continued(), {{"list", classes}, {"next", named}});
  }
  return with_values(rules_need_length(), {{"length", std::to_string(rules_length(rules))}, {"classes", classes}});
}

// The refusal of `rules` that a drawn password meets less often than
// least_rule_probability, as "1 in N"; empty for rules met often enough.
std::string seldom_message(const std::string& pool, std::int32_t length, const class_rules& rules) {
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
  return with_values(seldom_met(), {{"odds", n}});
}

}  // namespace

void show_strength(std::ostream& sink, const std::string& pool, std::int32_t length, const class_rules& rules) {
  show_bits(sink, password_strength(), password_entropy(pool, length, rules));
}

void show_passphrase_strength(std::ostream& sink, std::size_t words, std::int32_t length, std::size_t separators) {
  show_bits(sink, passphrase_strength(), passphrase_entropy(words, length, separators));
}

std::string warning_of_small_list(const std::string& list_name, std::size_t words) {
  if (words >= small_list_words) return std::string();
  return with_values(small_list_warning(), {{"list", argument_in_texts(list_name)},
                                            {"count", std::to_string(words)},
                                            {"bits", with_one_decimal(passphrase_entropy(words, 1, 1))}});
}

std::string class_shortfall(const std::string& pool) {
  const class_set classes = classes_in(pool);
  const char* shortfall =
      holds(classes, char_class::other) ? every_class_shortfall_with_symbols() : every_class_shortfall();
  return with_values(shortfall, {{"length", std::to_string(class_count(classes))}});
}

std::string rules_shortfall(const std::string& pool, std::int32_t length, bool every_class,
                            const std::array<std::int32_t, 4>& minimums) {
  const class_rules rules = rules_for(pool, every_class, minimums);
  const rules_verdict verdict = judge_rules(pool, length, rules);
  switch (verdict.fault) {
    case rules_fault::class_missing:
      return missing_class_message(verdict.missing);
    case rules_fault::too_short:
      // --every-class alone is told as such; minimums by what they ask.
      return has_rules(class_rules{minimums}) ? rules_length_message(rules) : class_shortfall(pool);
    case rules_fault::none:
      break;
  }
  return seldom_message(pool, length, rules);
}

}  // namespace veltrane
