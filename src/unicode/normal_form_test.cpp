#include "unicode/normal_form.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "unicode/character_data.h"

namespace veltrane {
namespace {

TEST(nfc, composes_reorders_and_leaves_what_is_composed) {
  const struct {
    std::u32string text, composed;
  } cases[] = {
      {U"", U""},
      {U"caf\u00e9", U"caf\u00e9"},
      {U"cafe\u0301", U"caf\u00e9"},
      {U"a\u0301baco", U"\u00e1baco"},
      // Korean as the BIP-39 file holds it, in jamo: 가격.
      {U"\u1100\u1161\u1100\u1167\u11a8", U"\uac00\uaca9"},
      // Kana with a separate voiced mark: が.
      {U"\u304b\u3099", U"\u304c"},
      // Marks in their canonical order before composing: a, dot below (220), acute (230).
      {U"a\u0301\u0323", U"\u1ea1\u0301"},
      // A mark of the same class blocks the second; a singleton decomposes for good.
      {U"a\u0301\u0301", U"\u00e1\u0301"},
      {U"\u212b", U"\u00c5"},
      // Compatibility forms stay, which only NFKC would change: the ligature ﬁ, the full-width Ａ.
      {U"\ufb01", U"\ufb01"},
      {U"\uff21", U"\uff21"},
      // Excluded from composition: U+0958 stays decomposed.
      {U"\u0915\u093c", U"\u0915\u093c"},
      {U"\u0958", U"\u0915\u093c"},
  };
  for (const auto& each : cases) EXPECT_EQ(nfc(each.text), each.composed);
}

// The code points of a field of NormalizationTest.txt, "1E0A 0323".
std::u32string field_text(const std::string& field) {
  std::istringstream codes(field);
  std::u32string text;
  for (std::string code; codes >> code;) text.push_back(static_cast<char32_t>(std::stoul(code, nullptr, 16)));
  return text;
}

// Every case of the Unicode Character Database's own test of the
// normalization forms: NFC(c1) = NFC(c2) = NFC(c3) = c2 and NFC(c4) = NFC(c5)
// = c4, and every code point that its first part does not name is its own NFC.
TEST(nfc, meets_every_case_of_the_databases_normalization_test) {
  std::ifstream data(VELTRANE_NORMALIZATION_TEST);
  ASSERT_TRUE(data.good()) << VELTRANE_NORMALIZATION_TEST;
  std::set<char32_t> named;
  bool first_part = false;
  std::size_t checked = 0;
  for (std::string line; std::getline(data, line);) {
    if (line.compare(0, 5, "@Part") == 0) first_part = line.compare(0, 6, "@Part1") == 0;
    line = line.substr(0, line.find('#'));
    if (line.empty() || line[0] == '@') continue;
    std::vector<std::u32string> columns;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, ';') && columns.size() < 5;) {
      columns.push_back(field_text(field));
    }
    ASSERT_EQ(columns.size(), 5u) << line;
    if (first_part) named.insert(columns[0][0]);
    for (int c : {0, 1, 2}) EXPECT_EQ(nfc(columns[c]), columns[1]) << line;
    for (int c : {3, 4}) EXPECT_EQ(nfc(columns[c]), columns[3]) << line;
    ++checked;
  }
  EXPECT_GT(checked, 18000u);
  for (char32_t code = 0; code <= 0x10ffff; ++code) {
    if ((code >= 0xd800 && code < 0xe000) || named.count(code) != 0) continue;
    const std::u32string alone(1, code);
    ASSERT_EQ(nfc(alone), alone) << code_point_name(code);
  }
}

}  // namespace
}  // namespace veltrane
