#include "front/policy_messages.h"

#include <cstdio>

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

void show_strength(std::ostream& sink, const std::string& pool, std::int32_t length, bool every_class) {
  show_bits(sink, strength_head(), password_entropy(pool, length, every_class));
}

void show_passphrase_strength(std::ostream& sink, std::size_t words, std::int32_t length) {
  show_bits(sink, passphrase_strength_head(), passphrase_entropy(words, length));
}

std::string class_shortfall(const std::string& pool) {
  const class_set classes = classes_in(pool);
  return std::string(shortfall_head()) + std::to_string(class_count(classes)) + shortfall_middle() +
         ((classes & other_class) != 0 ? shortfall_other() : "") + shortfall_tail();
}

}  // namespace veltrane
