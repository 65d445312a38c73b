/*
 * Checks the size calculations, the limited buffer and the ASCII test against values worked out by
 * hand. The size cases cover empty and negative arguments as well as totals near or beyond what 64
 * bits hold.
 */
#include "output/clipboard_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace veltrane {
namespace {

constexpr std::uint64_t most = ~std::uint64_t(0);

TEST(copied_password_bytes, counts_the_lines_joined_without_a_last_line_end) {
  // Empty lines still cost their separators, so lengths 0 and -5 with three lines both give 2. The
  // largest arguments still fit in 64 bits, so that total is exact.
  const struct {
    std::int32_t length, count;
    std::uint64_t bytes;
  } cases[] = {
      {20, 1, 20},
      {20, 2, 41},
      {8, 3, 26},
      {0, 3, 2},
      {-5, 3, 2},
      {20, 0, 0},
      {20, -1, 0},
      {1023, 1024, 1048575},
      {1024, 1024, 1049599},
      {2147483647, 2147483647, 2147483647ull * 2147483648ull - 1},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(copied_password_bytes(each.length, each.count), each.bytes) << each.length << " " << each.count;
  }
}

TEST(copied_passphrase_bytes_at_most, takes_the_longest_word_and_separator_for_every_place) {
  const std::vector<std::string> words = {"ab", "abcd", "a"};
  const struct {
    std::string separator, characters;
    std::int32_t length, count;
    std::uint64_t bytes;
  } cases[] = {
      {"-", "", 3, 1, 4 * 3 + 2},
      {"", "", 3, 2, 12 * 2 + 1},
      {"--", "", 1, 2, 4 * 2 + 1},
      // The longest character a separator is drawn from: the euro sign's
      // three bytes, not the dollar's one.
      {"-", "$\xe2\x82\xac", 3, 1, 4 * 3 + 2 * 3},
      {"-", "", 0, 3, 2},
      {"-", "", 3, 0, 0},
      {"-", "", 2147483647, 2147483647, most},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(copied_passphrase_bytes_at_most(words, each.separator, each.characters, each.length, each.count),
              each.bytes)
        << each.separator << " " << each.characters << " " << each.length << " " << each.count;
  }
  // One line here is about 2^55 bytes and still fits; multiplying by the line count is what
  // reaches the cap.
  const std::vector<std::string> huge_words = {std::string(1 << 24, 'w')};
  EXPECT_EQ(copied_passphrase_bytes_at_most(huge_words, "-", "", 2147483647, 2147483647), most);
}

TEST(clipboard_text_buffer, gathers_what_is_written_up_to_its_limit) {
  wiped_string text;
  clipboard_text_buffer buffer(text, 10);
  std::ostream sink(&buffer);
  sink << "abc" << '\n';
  // Four bytes are already held, so these six fill the limit of 10 exactly and must still succeed.
  sink.write("defghi", 6);
  EXPECT_TRUE(sink);
  EXPECT_EQ(text, "abc\ndefghi");
  // The eleventh byte fails the stream and must leave the gathered text unchanged.
  sink << 'j';
  EXPECT_FALSE(sink);
  EXPECT_EQ(text, "abc\ndefghi");
}

TEST(is_ascii, takes_bytes_below_0x80_alone) {
  EXPECT_TRUE(is_ascii(""));
  // The explicit length keeps the leading zero byte, which would otherwise end the literal and
  // leave an empty string.
  EXPECT_TRUE(is_ascii(std::string("\x00\x7f !~", 5)));
  EXPECT_FALSE(is_ascii("abc\x80"));
  EXPECT_FALSE(is_ascii("\xc3\xa9"));
  EXPECT_FALSE(is_ascii("\xff"));
}

}  // namespace
}  // namespace veltrane
