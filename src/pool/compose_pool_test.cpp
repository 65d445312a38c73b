/*
 * Runs compose_pool on prepared console text and compares the returned pool, the text shown and,
 * where it matters, the input left unread. The lambda given to with_console stores the pool in a
 * local, so that it can be checked after the call. Expected symbols are written in list order, or
 * derived from the full list by all_but, because the pool keeps that order whatever was typed.
 */
#include "pool/compose_pool.h"

#include <gtest/gtest.h>

#include "console/text_places.h"
#include "console_capture.h"
#include "pool/pool_texts.h"
#include "pool/symbols.h"

namespace veltrane {
namespace {

using veltrane_test::with_console;

// The echo line of the symbols `chosen`.
std::string echo_of(const std::string& chosen) { return with_values(symbols_echo(), {{"symbols", chosen}}) + "\n"; }

// Keeps the list's order, so the result can be compared byte for byte with a pool.
std::string all_but(const std::string& left_out) {
  std::string kept;
  for (const char* s = symbol_list; *s != '\0'; ++s) {
    if (left_out.find(*s) == std::string::npos) kept.push_back(*s);
  }
  return kept;
}

// Typed order, repeats and bytes outside the list leave no trace: "$#a!!" selects "!#$". Matching
// goes by single bytes, so of "\x83\x5c" only 0x5c, the backslash, counts.
TEST(compose_pool, chooses_symbols_byte_by_byte_from_the_list) {
  const std::string all = symbol_list;
  const struct {
    std::int32_t mode;
    std::string typed;
    std::string chosen;
  } cases[] = {
      {1, "$#a!!\n", "!#$"},
      {2, "!#$\n", all_but("!#$")},
      {1, "abcXYZ019\n", ""},
      {2, all + "\n", ""},
      {1, "D\n", ""},
      {1, "N B Y\n", ""},
      {1, "\x83\x5c\n", "\\"},
      {2, "\x83\x5c\n", all_but("\\")},
      {1, "~}|{`_^]\\[@?>=<;:/.-,+*)('&%$#\"!\n", all},
      {1, "", ""},
      {2, "", all},
      {1, "\n  \n", ""},
  };
  for (const auto& c : cases) {
    std::string pool;
    const std::string shown = with_console(c.typed, [&] { pool = compose_pool(c.mode); });
    const std::string prompt = c.mode == 1 ? include_prompt() : exclude_prompt();
    EXPECT_EQ(pool, alphanumerics() + c.chosen) << c.mode << ' ' << c.typed;
    EXPECT_EQ(shown, prompt + "\n" + echo_of(c.chosen)) << c.mode << ' ' << c.typed;
  }
}

TEST(compose_pool, mode_zero_takes_all_symbols_without_reading) {
  std::string pool;
  std::string rest;
  const std::string shown = with_console(
      "#\n", [&] { pool = compose_pool(0); }, &rest);
  EXPECT_EQ(pool, alphanumerics() + symbol_list);
  // 62 digits and letters plus 32 symbols.
  EXPECT_EQ(pool.size(), 94u);
  EXPECT_EQ(shown, echo_of(symbol_list));
  // The waiting line is still there in full, so mode 0 took nothing from the input.
  EXPECT_EQ(rest, "#\n");
}

TEST(compose_pool, reads_one_token_and_leaves_the_rest_for_the_next_question) {
  std::string pool;
  std::string rest;
  with_console(
      "# $\n", [&] { pool = compose_pool(1); }, &rest);
  EXPECT_EQ(pool, alphanumerics() + "#");
  // The space that ended the token stays unread too.
  EXPECT_EQ(rest, " $\n");
}

TEST(compose_pool, leaves_the_look_alikes_out_of_the_pool_and_the_echo) {
  const std::string base = "23456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz";
  const struct {
    std::int32_t mode;
    std::string typed;
    std::string chosen;
  } cases[] = {
      {0, "", all_but("|")},
      {1, "|#l\n", "#"},
      {1, "|\n", ""},
      {2, "#\n", all_but("#|")},
  };
  for (const auto& c : cases) {
    std::string pool;
    const std::string shown = with_console(c.typed, [&] { pool = compose_pool(c.mode, true); });
    EXPECT_EQ(pool, base + c.chosen) << c.mode << ' ' << c.typed;
    const std::string echo = echo_of(c.chosen);
    // Only the tail is compared, as modes 1 and 2 print a prompt first. The min makes the start 0
    // when the output is shorter than the echo; without it the unsigned subtraction would wrap and
    // substr would throw.
    EXPECT_EQ(shown.substr(shown.size() - std::min(shown.size(), echo.size())), echo) << c.mode << ' ' << c.typed;
  }
}

// In the second case the echo loses "|" as a look-alike and "!" and "~" to the exclusion. In the
// last, the one symbol typed is also excluded, which leaves the pool empty.
TEST(compose_pool, echoes_the_symbols_the_rules_leave) {
  const struct {
    std::int32_t mode;
    std::string typed;
    bool no_look_alikes;
    pool_rules rules;
    std::string echoed;
    std::string pool;
  } cases[] = {
      {1, "#$%\n", false, {false, true, true, false, "$"}, "#%", "0123456789#%"},
      {0, "", true, {true, true, false, false, "!~"}, all_but("!|~"), "abcdefghijkmnpqrstuvwxyz" + all_but("!|~")},
      {2, "!\n", false, {true, true, true, false, ""}, all_but("!"), all_but("!")},
      {1, "#\n", false, {true, true, true, false, "#"}, "", ""},
  };
  for (const auto& c : cases) {
    std::string pool;
    const std::string shown = with_console(c.typed, [&] { pool = compose_pool(c.mode, c.no_look_alikes, c.rules); });
    EXPECT_EQ(pool, c.pool) << c.mode << ' ' << c.typed;
    const std::string echo = echo_of(c.echoed);
    EXPECT_EQ(shown.substr(shown.size() - std::min(shown.size(), echo.size())), echo) << c.mode << ' ' << c.typed;
  }
}

}  // namespace
}  // namespace veltrane
