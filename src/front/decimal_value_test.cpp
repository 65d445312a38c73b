/*
 * Checks which texts decimal_value turns into a 32-bit number: leading blanks, one sign and
 * leading zeros are accepted, and reading stops at the first byte after the number that is no
 * digit.
 */
#include "front/decimal_value.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(decimal_value, converts_what_a_command_line_number_may_hold) {
  const struct {
    std::string text;
    std::int32_t value;
  } cases[] = {
      {"12", 12},          {"12abc", 12},        {"+12", 12},   {"012", 12},
      {"  12", 12},        {"\t\n\v\f\r 7", 7},  {"-0", 0},     {"-5", -5},
      {"101", 101},        {"2147483647", 2147483647},          {"-2147483648", INT32_MIN},
      {"0000000000000000000042", 42},            {"5 6", 5},    {"7.9", 7},
  };
  for (const auto& c : cases) {
    const std::optional<std::int32_t> value = decimal_value(c.text);
    // ASSERT ends the test here, since reading *value from an empty optional on the next line
    // would be undefined.
    ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
  }
}

TEST(decimal_value, fails_without_digits_or_outside_32_bits) {
  for (const std::string text : {"", "abc", "--help", "+", "-", " ", "+-1", "- 1", "2147483648",
                                 "-2147483649", "99999999999999999999", "\xef\xbc\x91"}) {
    EXPECT_FALSE(decimal_value(text).has_value()) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace veltrane
