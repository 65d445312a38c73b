#include "unicode/character_data.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(is_unprintable, holds_white_space_controls_format_private_use_and_unassigned_characters) {
  const struct {
    char32_t code;
    bool unprintable;
  } cases[] = {
      // Controls (Cc), ASCII and beyond.
      {0x00, true}, {0x09, true}, {0x0a, true}, {0x1f, true}, {0x7f, true}, {0x85, true}, {0x9f, true},
      // Space separators (Zs), the line and paragraph separators (Zl, Zp).
      {0x20, true}, {0xa0, true}, {0x3000, true}, {0x202f, true}, {0x2028, true}, {0x2029, true},
      // Format characters (Cf): a soft hyphen, zero width, direction marks, the byte order mark.
      {0xad, true}, {0x200b, true}, {0x200d, true}, {0x202e, true}, {0x2066, true}, {0xfeff, true},
      {0xe0001, true},
      // Private use (Co), surrogates (Cs), unassigned code points and noncharacters (Cn).
      {0xe000, true}, {0xf8ff, true}, {0xf0000, true}, {0x10fffd, true}, {0xd800, true}, {0xdfff, true},
      {0x0378, true}, {0xfdd0, true}, {0xfffe, true}, {0xffff, true}, {0x10ffff, true}, {0x2fffd, true},
      // Letters, marks, digits, punctuation and symbols of every kind show what they are.
      {'a', false}, {'-', false}, {'~', false}, {0xe1, false}, {0x301, false}, {0x3042, false},
      {0x30fb, false}, {0xac00, false}, {0xd7a3, false}, {0x4e00, false}, {0x9fff, false},
      {0x20000, false}, {0x1f600, false}, {0x1100, false}, {0x11a8, false},
  };
  for (const auto& each : cases) EXPECT_EQ(is_unprintable(each.code), each.unprintable) << code_point_name(each.code);
}

TEST(simple_upper, maps_one_character_to_one_and_leaves_caseless_ones) {
  const struct {
    char32_t code, upper;
  } cases[] = {
      {'a', 'A'}, {'z', 'Z'}, {'A', 'A'}, {'1', '1'}, {0xe1, 0xc1},  // á Á
      {0xe9, 0xc9}, {0xe8, 0xc8},                                    // é É, è È
      {0xff, 0x178},                                                 // ÿ Ÿ
      {0x131, 'I'},                                                  // dotless ı
      {0x1c6, 0x1c4},                                                // ǆ Ǆ, not the title case ǅ
      {0xdf, 0xdf},                                                  // ß: only the full mapping has SS
      {0x3b1, 0x391}, {0x3c2, 0x3a3},                                // α Α, final ς Σ
      {0x430, 0x410},                                                // а А
      {0x3042, 0x3042}, {0xac00, 0xac00}, {0x4e00, 0x4e00},          // あ 가 一: no case
  };
  for (const auto& each : cases) EXPECT_EQ(simple_upper(each.code), each.upper) << code_point_name(each.code);
}

TEST(code_point_name, writes_at_least_four_hexadecimal_digits) {
  EXPECT_EQ(code_point_name(0x9), "U+0009");
  EXPECT_EQ(code_point_name(0x200b), "U+200B");
  EXPECT_EQ(code_point_name(0x1f600), "U+1F600");
  EXPECT_EQ(code_point_name(0x10ffff), "U+10FFFF");
}

}  // namespace
}  // namespace veltrane
