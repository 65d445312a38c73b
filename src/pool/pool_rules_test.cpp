/*
 * Checks rule_pool and kept_alphanumerics on tables of rules, comparing whole strings so that
 * order counts as well as content.
 */
#include "pool/pool_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "pool/symbols.h"

namespace veltrane {
namespace {

const std::string digits = "0123456789";
const std::string upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string lower = "abcdefghijklmnopqrstuvwxyz";

TEST(rule_pool, leaves_out_the_classes_and_then_the_excluded_bytes_in_order) {
  // The rules are filled by position: no_digits, no_upper, no_lower, all_symbols, exclude;
  // no_symbols keeps its default. A new field put among the first five would shift every row. The
  // row that excludes O with look-alikes also left out shows both removals acting on one pool, and
  // the one with a single NUL removes nothing, as the pool holds none.
  const struct {
    pool_rules rules;
    bool no_look_alikes;
    std::string symbols;
    std::string pool;
  } cases[] = {
      {{}, false, "#$", digits + upper + lower + "#$"},
      {{true, false, false, false, ""}, false, "", upper + lower},
      {{false, true, false, false, ""}, false, "!", digits + lower + "!"},
      {{false, false, true, false, ""}, false, "", digits + upper},
      // The symbols are kept as given, letters among them too: hex.
      {{false, true, true, false, ""}, false, "abcdef", digits + "abcdef"},
      {{true, true, true, false, ""}, false, "#", "#"},
      {{true, true, true, false, ""}, false, "", ""},
      {{false, false, false, false, "aZ9#"},
       false,
       "#$",
       "012345678ABCDEFGHIJKLMNOPQRSTUVWXYbcdefghijklmnopqrstuvwxyz$"},
      {{false, true, true, false, "0123456789"}, false, "", ""},
      // Alias letters are bytes like any other here.
      {{false, false, true, false, "DNBY"}, false, "\"%", "0123456789ACEFGHIJKLMOPQRSTUVWXZ\"%"},
      {{true, false, true, false, "O"}, true, "|~", "ABCDEFGHJKLMNPQRSTUVWXYZ~"},
      {{false, false, false, false, std::string(1, '\0')}, false, "", digits + upper + lower},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rule_pool(c.symbols, c.rules, c.no_look_alikes), c.pool) << c.symbols << " [" << c.rules.exclude << "]";
  }
}

TEST(kept_alphanumerics, keeps_the_classes_not_left_out) {
  EXPECT_EQ(kept_alphanumerics({}), alphanumerics());
  EXPECT_EQ(kept_alphanumerics({true, false, true, false, ""}), upper);
  // Neither all_symbols nor exclude matters at this stage: a, b and c stay until rule_pool removes
  // them.
  EXPECT_EQ(kept_alphanumerics({true, true, false, true, "abc"}), lower);
}

}  // namespace
}  // namespace veltrane
