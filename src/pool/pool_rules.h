#pragma once

#include <string>

namespace veltrane {

// What the options take out of the character pool, or put in it.
struct pool_rules {
  bool no_digits = false;    // --no-digits
  bool no_upper = false;     // --no-upper
  bool no_lower = false;     // --no-lower
  bool all_symbols = false;  // --all-symbols: every symbol, no symbol question
  std::string exclude;       // --exclude=CHARS: bytes left out of the whole pool
  bool no_symbols = false;   // --no-symbols: no symbol at all, no symbol question
};

// The digits and letters the rules keep, in code order.
std::string kept_alphanumerics(const pool_rules& rules);

// The pool: the kept digits and letters, then `symbols` as given; without
// the look-alikes when asked, and without the excluded bytes after that.
// The bytes keep their order.
std::string rule_pool(const std::string& symbols, const pool_rules& rules, bool no_look_alikes);

}  // namespace veltrane
