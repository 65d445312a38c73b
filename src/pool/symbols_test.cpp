/*
 * Checks the base set and symbol list against the printable ASCII range, and normalise_symbols on
 * a table of texts for each origin.
 */
#include "pool/symbols.h"

#include <gtest/gtest.h>

#include <cctype>

namespace veltrane {
namespace {

TEST(symbols, base_set_and_symbol_list_are_in_code_order) {
  std::string printable;
  // From '!' to '~', 94 characters without the space, split below into 62 and 32.
  for (char c = 0x21; c < 0x7f; ++c) printable.push_back(c);
  std::string base;
  std::string punctuation;
  // The cast matters because isalnum takes only unsigned char values or EOF.
  for (char c : printable) (std::isalnum(static_cast<unsigned char>(c)) ? base : punctuation).push_back(c);
  EXPECT_EQ(alphanumerics(), base);
  EXPECT_EQ(alphanumerics().size(), 62u);
  EXPECT_EQ(std::string(symbol_list), punctuation);
  EXPECT_EQ(std::string(symbol_list).size(), 32u);
}

TEST(normalise_symbols, sorts_removes_repeats_and_resolves_aliases_on_the_command_line) {
  using o = symbol_origin;
  // Aliases are resolved last, with no second sort or removal of repeats: "D#" sorts to "#D" and
  // ends as #", while D beside a quote leaves two quotes. Bytes from 0x80 up are negative when
  // signed, so \xe0 comes before a.
  const struct {
    o origin;
    std::string text;
    std::string result;
  } cases[] = {
      {o::include_list, "", ""},
      {o::command_line, "", ""},
      {o::include_list, "bba", "ab"},
      {o::exclude_list, "bba", "ab"},
      {o::include_list, "D Y", " DY"},
      {o::command_line, "D N", "\"%"},
      {o::command_line, "YY", "\\"},
      {o::command_line, "D#", "#\""},
      {o::command_line, "D\"", "\"\""},
      {o::command_line, "zyxD", "\"xyz"},
      {o::command_line, "dnby", "bdny"},
      {o::command_line, "DNBY", "&\"%\\"},  // sorted to BDNY first
      {o::command_line, "  ", ""},
      {o::include_list, "a\xe0",
       "\xe0"
       "a"},
      {o::command_line, "a\xe0",
       "\xe0"
       "a"},
      {o::include_list, std::string("\0a", 2), "a"},
      {o::include_list, std::string("a\0\0", 3), "a"},
      {o::include_list, "\x83\x5c\x83\x5c", "\x83\\"},
      {o::include_list, "#$%#$%", "#$%"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(normalise_symbols(c.text, c.origin), c.result)
        << "origin " << static_cast<int>(c.origin) << " text \"" << c.text << '"';
  }
}

}  // namespace
}  // namespace veltrane
