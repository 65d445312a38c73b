#include "front/policy_messages.h"

#include <cstdio>

#include "front/front_texts.h"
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

}  // namespace

void show_strength(std::ostream& sink, const std::string& pool, std::int32_t length, bool every_class) {
  sink << strength_head() << with_one_decimal(password_entropy(pool, length, every_class)) << strength_tail()
       << std::endl;
}

std::string class_shortfall(const std::string& pool) {
  const class_set classes = classes_in(pool);
  return std::string(shortfall_head()) + std::to_string(class_count(classes)) + shortfall_middle() +
         ((classes & other_class) != 0 ? shortfall_other() : "") + shortfall_tail();
}

}  // namespace veltrane
