#include "console/read_token.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace veltrane {
namespace {

std::vector<std::string> all_tokens(const std::string& input) {
  std::istringstream in(input);
  std::vector<std::string> tokens;
  while (const std::optional<std::string> token = read_token(in)) tokens.push_back(*token);
  return tokens;
}

TEST(read_token, splits_on_the_six_separators_only) {
  using tokens = std::vector<std::string>;
  EXPECT_EQ(all_tokens("12 5\n"), (tokens{"12", "5"}));
  EXPECT_EQ(all_tokens("\t\n\v\f\r a\r\nb"), (tokens{"a", "b"}));
  EXPECT_EQ(all_tokens("\n\n\n   \n7"), (tokens{"7"}));
  // A full-width space (0x81 0x40) and other high bytes belong to the token.
  EXPECT_EQ(all_tokens("5\x81\x40" "12 \xa0x"), (tokens{"5\x81\x40" "12", "\xa0x"}));
  EXPECT_EQ(all_tokens(std::string("a\0b c", 5)), (tokens{std::string("a\0b", 3), "c"}));
  EXPECT_EQ(all_tokens("  \n \t"), tokens{});
  EXPECT_EQ(all_tokens(""), tokens{});
}

TEST(read_token, leaves_the_separator_and_the_rest_of_the_line_unread) {
  std::istringstream in("#$ %\n");
  EXPECT_EQ(read_token(in).value(), "#$");
  EXPECT_EQ(in.peek(), ' ');
  EXPECT_EQ(read_token(in).value(), "%");
  EXPECT_EQ(in.peek(), '\n');
}

TEST(read_token, takes_a_last_token_without_a_line_end_and_then_reports_the_end) {
  std::istringstream in("  last");
  EXPECT_EQ(read_token(in).value(), "last");
  EXPECT_FALSE(read_token(in).has_value());
  EXPECT_FALSE(read_token(in).has_value());
}

TEST(read_token, has_no_length_limit) {
  const std::string long_token(1 << 20, 'x');
  EXPECT_EQ(all_tokens(long_token + " y"), (std::vector<std::string>{long_token, "y"}));
}

TEST(read_token, treats_a_failed_stream_as_ended) {
  std::istringstream in("abc");
  in.setstate(std::ios::failbit);
  EXPECT_FALSE(read_token(in).has_value());
}

}  // namespace
}  // namespace veltrane
