/*
 * Filters the digits and letters by class, appends the caller's symbols, then strips look-alikes
 * on request and excluded bytes from the whole.
 */
#include "pool/pool_rules.h"

#include "policy/char_classes.h"
#include "policy/look_alikes.h"
#include "pool/symbols.h"

namespace veltrane {

std::string kept_alphanumerics(const pool_rules& rules) {
  const class_set removed = (rules.no_digits ? set_of(char_class::digit) : 0) |
                            (rules.no_upper ? set_of(char_class::upper) : 0) |
                            (rules.no_lower ? set_of(char_class::lower) : 0);
  std::string kept;
  for (char byte : alphanumerics()) {
    if (!holds(removed, class_of(byte))) kept.push_back(byte);
  }
  return kept;
}

// The all_symbols and no_symbols flags have no effect here: `symbols` is taken as already chosen.
std::string rule_pool(const std::string& symbols, const pool_rules& rules, bool no_look_alikes) {
  std::string pool = kept_alphanumerics(rules) + symbols;
  if (no_look_alikes) pool = without_look_alikes(pool);
  return without_bytes(pool, rules.exclude);
}

}  // namespace veltrane
