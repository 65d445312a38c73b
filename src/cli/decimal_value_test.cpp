/*
 * Runs decimal_value and text_after_digits over tables of texts: those that convert, with their
 * value, those that give nothing, and what remains after the digits. The refused numbers stand
 * just past the 32-bit bounds and then where 64-bit arithmetic would wrap. text_after_digits asks
 * decimal_value first, so its table also holds texts that do not convert.
 */
#include "cli/decimal_value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrane {
namespace {

TEST(decimal_value, converts_what_a_command_line_number_may_hold) {
  const struct {
    std::string text;
    std::int32_t value;
  } cases[] = {
      {"12", 12},
      {"12abc", 12},
      {"+12", 12},
      {"012", 12},
      {"  12", 12},
      {"\t\n\v\f\r 7", 7},
      {"-0", 0},
      {"-5", -5},
      {"101", 101},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"0000000000000000000042", 42},
      {"5 6", 5},
      {"7.9", 7},
      {std::string(998, '0') + "42", 42},
      {"-" + std::string(999, '0'), 0},
  };
  for (const auto& c : cases) {
    const std::optional<std::int32_t> value = decimal_value(c.text);
    // An assertion that ends the test, because the next line dereferences the optional, which must
    // hold a value for that.
    ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
  }
}

TEST(decimal_value, fails_without_digits_or_outside_32_bits) {
  // One sign is skipped at most, so "+-1" meets '-' and "- 1" a space where a digit must stand.
  // The limit is 2147483647, or 2147483648 after a minus, so the two numbers of ten digits are
  // each one past their bound.
  for (const std::string text : {"", "abc", "--help", "+", "-", " ", "+-1", "- 1", "2147483648", "-2147483649",
                                 "99999999999999999999", "\xef\xbc\x91"}) {
    EXPECT_FALSE(decimal_value(text).has_value()) << '"' << text << '"';
  }
}

// Numbers that a reader keeping its magnitude in 64 bits would wrap to a
// small value (2^64 + 5 to 5, 2^63 + 5 to 5 or -5, 10^999 to 0) unless it
// stops as soon as the magnitude leaves 32 bits.
TEST(decimal_value, fails_just_past_2_to_the_64_and_63_and_far_beyond) {
  const std::string past_64[] = {"18446744073709551616", "18446744073709551617", "18446744073709551621",
                                 "18446744073709551658"};
  const std::string past_63[] = {"9223372036854775808", "9223372036854775813", "9223372036854775849"};
  std::vector<std::string> texts;
  // Each number is tried bare and with both signs, since the sign picks the limit.
  for (const std::string& digits : past_64) texts.insert(texts.end(), {digits, "+" + digits, "-" + digits});
  for (const std::string& digits : past_63) texts.insert(texts.end(), {digits, "+" + digits, "-" + digits});
  const std::string thousand_digits = "1" + std::string(999, '0');
  // The last two are 2^32 and -(2^32 + 5), which would come out as 0 and -5 if the value were cut
  // to 32 bits without a check.
  texts.insert(texts.end(), {thousand_digits, "-" + thousand_digits, " " + thousand_digits + "abc",
                             "18446744073709551621 5", "4294967296", "-4294967301"});
  for (const std::string& text : texts) {
    EXPECT_FALSE(decimal_value(text).has_value()) << '"' << text.substr(0, 40) << '"';
  }
}

TEST(text_after_digits, is_what_the_value_leaves_out) {
  const struct {
    std::string text;
    std::string rest;
  } cases[] = {
      {"1O", "O"},
      {"1e3", "e3"},
      {"12abc", "abc"},
      {"7.9", ".9"},
      {"5 6", " 6"},
      {" -3x", "x"},
      {"+0;", ";"},
      {"12 ", " "},
      {"2147483647!", "!"},
      {"42", ""},
      {"  12", ""},
      {"-0", ""},
      {std::string(998, '0') + "42z", "z"},
      // No number: nothing is left out, the argument is refused instead.
      {"abc", ""},
      {"x1", ""},
      {"", ""},
      {"2147483648x", ""},
      {"- 1", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(text_after_digits(c.text), c.rest) << '"' << c.text.substr(0, 40) << '"';
}

}  // namespace
}  // namespace veltrane
