#include "unicode/character_data.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(is_unprintable, holds_white_space_controls_format_private_use_and_unassigned_characters) {
  const char32_t unprintable[] = {
      // Controls (Cc), ASCII and beyond.
      0x00, 0x09, 0x0a, 0x1f, 0x7f, 0x85, 0x9f,
      // Space separators (Zs), the line and paragraph separators (Zl, Zp).
      0x20, 0xa0, 0x3000, 0x202f, 0x2028, 0x2029,
      // Format characters (Cf): a soft hyphen, zero width, direction marks, the byte order mark, a tag.
      0xad, 0x200b, 0x200d, 0x202e, 0x2066, 0xfeff, 0xe0001,
      // Private use (Co), surrogates (Cs), unassigned code points and noncharacters (Cn).
      0xe000, 0xf8ff, 0xf0000, 0x10fffd, 0xd800, 0xdfff, 0x0378, 0xfdd0, 0xfffe, 0xffff, 0x10ffff, 0x2fffd};
  // Letters, marks, digits, punctuation and symbols of every kind show what they are.
  const char32_t printable[] = {'a',    '-',    '~',    0xe1,    0x301,   0x3042, 0x30fb, 0xac00,
                                0xd7a3, 0x4e00, 0x9fff, 0x20000, 0x1f600, 0x1100, 0x11a8};
  for (const char32_t code : unprintable) EXPECT_TRUE(is_unprintable(code)) << code_point_name(code);
  for (const char32_t code : printable) EXPECT_FALSE(is_unprintable(code)) << code_point_name(code);
}

TEST(simple_upper, maps_one_character_to_one_and_leaves_caseless_ones) {
  const struct {
    char32_t code, upper;
  } cases[] = {
      {'a', 'A'},       {'z', 'Z'},       {'A', 'A'},       {'1', '1'}, {0xe1, 0xc1},  // á Á
      {0xe9, 0xc9},     {0xe8, 0xc8},                                                  // é É, è È
      {0xff, 0x178},                                                                   // ÿ Ÿ
      {0x131, 'I'},                                                                    // dotless ı
      {0x1c6, 0x1c4},                                                                  // ǆ Ǆ, not the title case ǅ
      {0xdf, 0xdf},                                          // ß: only the full mapping has SS
      {0x3b1, 0x391},   {0x3c2, 0x3a3},                      // α Α, final ς Σ
      {0x430, 0x410},                                        // а А
      {0x3042, 0x3042}, {0xac00, 0xac00}, {0x4e00, 0x4e00},  // あ 가 一: no case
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
