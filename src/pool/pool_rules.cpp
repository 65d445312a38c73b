/*
 * Builds the pool in a fixed order: class rules filter the base set alone, then the symbols are
 * appended, and the look-alikes and excluded bytes leave the joined string.
 */
#include "pool/pool_rules.h"

#include "policy/char_classes.h"
#include "policy/look_alikes.h"
#include "pool/symbols.h"

namespace veltrane {

std::string kept_alphanumerics(const pool_rules& rules) {
  const class_set removed =
      (rules.no_digits ? digit_class : 0) | (rules.no_upper ? upper_class : 0) | (rules.no_lower ? lower_class : 0);
  std::string kept;
  for (char byte : alphanumerics()) {
    if ((class_of(byte) & removed) == 0) kept.push_back(byte);
  }
  return kept;
}

std::string rule_pool(const std::string& symbols, const pool_rules& rules, bool no_look_alikes) {
  // Appended after the class filter, so "abcdef" given as symbols survives no_lower.
  std::string pool = kept_alphanumerics(rules) + symbols;
  if (no_look_alikes) pool = without_look_alikes(pool);
  return without_bytes(pool, rules.exclude);
}

}  // namespace veltrane
