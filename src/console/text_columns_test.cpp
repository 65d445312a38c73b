#include "console/text_columns.h"

#include <gtest/gtest.h>

#include "console_capture.h"

#include <cstdlib>

#include "console/text_encoding.h"

namespace veltrane {
namespace {

using veltrane_test::choose_encoding_of;

TEST(text_columns, gives_a_full_width_character_two_columns_in_either_encoding) {
  const struct {
    const char* locale;
    const char* text;
    std::size_t columns;
  } cases[] = {
      {"C", "--exclude=", 10},
      {"C", "--exclude=\x95\xb6\x8e\x9a", 14},           // 文字 in code page 932
      {"C", "\x83\x74\x83\x40\x83\x43\x83\x8b, x", 11},  // ファイル
      {"C", "\xb1\xb2", 2},                              // half-width katakana: one byte, one column each
      {"C.UTF-8", "--exclude=", 10},
      {"C.UTF-8", "--exclude=\xe6\x96\x87\xe5\xad\x97", 14},                   // 文字
      {"C.UTF-8", "\xe3\x83\x95\xe3\x82\xa1\xe3\x82\xa4\xe3\x83\xab, x", 11},  // ファイル
      {"C.UTF-8", "", 0},
  };
  for (const auto& c : cases) {
    choose_encoding_of(c.locale);
    EXPECT_EQ(text_columns(c.text), c.columns) << c.locale << " " << c.text;
  }
  choose_encoding_of("C");
}

}  // namespace
}  // namespace veltrane
