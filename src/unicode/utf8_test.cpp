#include "unicode/utf8.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(decode_utf8, gives_the_code_points_of_each_length_and_utf8_of_gives_the_bytes_back) {
  const struct {
    std::string bytes;
    std::u32string code_points;
  } cases[] = {
      {"", U""},
      {"word", U"word"},
      {std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
      {"\xc2\x80\xdf\xbf", U"\u0080\u07ff"},
      {"\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf", U"\u0800\ud7ff\ue000\uffff"},
      {"\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", U"\U00010000\U0010ffff"},
      {"\xea\xb0\x80\xea\xb2\xa9", U"\uac00\uaca9"},  // 가격
  };
  for (const auto& each : cases) {
    std::u32string decoded = U"left over";
    EXPECT_TRUE(decode_utf8(each.bytes, decoded)) << each.bytes;
    EXPECT_EQ(decoded, each.code_points) << each.bytes;
    EXPECT_EQ(utf8_of(each.code_points), each.bytes);
  }
}

TEST(decode_utf8, refuses_what_is_not_well_formed) {
  for (const char* bytes : {
           "\x80",              // a continuation byte alone
           "\xc3",              // cut short
           "caf\xe9",           // Latin-1
           "\xc0\xaf",          // overlong forms
           "\xe0\x9f\xbf",      //
           "\xf0\x8f\xbf\xbf",  //
           "\xed\xa0\x80",      // a surrogate
           "\xf4\x90\x80\x80",  // beyond U+10FFFF
           "\xf5\x80\x80\x80",  //
           "\xe3\x81",          // a character cut at the end
           "\xe3\x41\x82",      // a continuation that is not one
       }) {
    std::u32string decoded;
    EXPECT_FALSE(decode_utf8(bytes, decoded)) << bytes;
  }
}

}  // namespace
}  // namespace veltrane
