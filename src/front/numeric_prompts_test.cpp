/*
 * Runs ask_number on prepared input and compares what it prints, the number it returns and, in
 * some tests, the input it leaves unread. The expected texts come from the accessors that
 * ask_number itself uses, so the comparisons do not depend on the language, while the maximums are
 * written out here. Accepted answers, refusals, answers typed ahead, the end of the input and a
 * failed output each have a test.
 */
#include "front/numeric_prompts.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "console/console_texts.h"
#include "console/text_places.h"
#include "console_capture.h"
#include "front/front_texts.h"

namespace veltrane {
namespace {

using veltrane_test::with_console;

// The question of each kind, with the maximum of those that show it.
std::string question(prompt_kind kind) {
  // A maximum changed in the table of questions has to be changed here too, or the comparisons
  // fail. The default is the finish menu; a test of another kind needs its own case.
  switch (kind) {
    case prompt_kind::length:
      return with_values(length_question(), {{"maximum", "100"}}) + "\n";
    case prompt_kind::count:
      return with_values(count_question(), {{"maximum", "1000"}}) + "\n";
    case prompt_kind::symbol_mode:
      return std::string(symbol_mode_question()) + "\n";
    default:
      return std::string(finish_question()) + "\n";
  }
}

std::string limit_message(prompt_kind kind, const std::string& maximum) {
  const char* limit = kind == prompt_kind::length  ? length_limit()
                      : kind == prompt_kind::count ? count_limit()
                                                   : menu_limit();
  return with_values(limit, {{"maximum", maximum}}) + "\n";
}

const std::string digits_only = std::string(digits_message()) + "\n";

TEST(is_all_digits, accepts_ascii_digits_only) {
  EXPECT_TRUE(is_all_digits(""));
  EXPECT_TRUE(is_all_digits("0123456789"));
  // The last text is written as two literals because a hexadecimal escape takes every hex digit
  // after it: joined, \x40 would swallow the final 5.
  for (const std::string text : {"-5", "+5", "5.0", "5abc", "0x10", " 5", "\xef\xbc\x95", "\x82\x54",
                                 "5\x81\x40"
                                 "5"}) {
    EXPECT_FALSE(is_all_digits(text)) << text;
  }
}

// Leading zeros are skipped before the digits are counted, so 100 zeros and "100" still give 100.
// Blank lines are passed over without a new question, and a last answer needs no line end.
TEST(ask_number, accepts_answers_up_to_the_maximum) {
  const struct {
    prompt_kind kind;
    std::string input;
    std::int32_t value;
  } cases[] = {
      {prompt_kind::length, "007\n", 7},
      {prompt_kind::length, "100\n", 100},
      {prompt_kind::length, "0\n", 0},
      {prompt_kind::length, std::string(100, '0') + "100\n", 100},
      {prompt_kind::count, std::string(996, '0') + "1000\n", 1000},
      {prompt_kind::count, "1000\n", 1000},
      {prompt_kind::symbol_mode, "2\n", 2},
      {prompt_kind::finish, "1", 1},
      {prompt_kind::finish, "\n\n   \t\n0\n", 0},
  };
  for (const auto& c : cases) {
    std::int32_t value = -1;
    const std::string shown = with_console(c.input, [&] { value = ask_number(c.kind); });
    EXPECT_EQ(value, c.value) << c.input;
    EXPECT_EQ(shown, question(c.kind)) << c.input;
  }
}

// More than ten digits after the leading zeros are refused before any sum is made, so the long
// numbers cannot wrap. "2147483647" has just ten: it is summed in 64 bits and then found to be
// above 100.
TEST(ask_number, refuses_and_asks_the_whole_question_again) {
  const struct {
    prompt_kind kind;
    std::string refused;
    std::string message;
  } cases[] = {
      {prompt_kind::length, "101", limit_message(prompt_kind::length, "100")},
      {prompt_kind::count, "1001", limit_message(prompt_kind::count, "1000")},
      {prompt_kind::symbol_mode, "3", limit_message(prompt_kind::symbol_mode, "2")},
      {prompt_kind::finish, "2", limit_message(prompt_kind::finish, "1")},
      {prompt_kind::length, "2147483647", limit_message(prompt_kind::length, "100")},
      {prompt_kind::count, "99999999999999999999999", limit_message(prompt_kind::count, "1000")},
      // Past 2^64 and 2^63, and 10^999: a total kept in 64 bits would wrap
      // them to 5, 1 or 0, each within the question's maximum.
      {prompt_kind::length, "18446744073709551621", limit_message(prompt_kind::length, "100")},
      {prompt_kind::finish, "18446744073709551617", limit_message(prompt_kind::finish, "1")},
      {prompt_kind::symbol_mode, "18446744073709551616", limit_message(prompt_kind::symbol_mode, "2")},
      {prompt_kind::count, "9223372036854775813", limit_message(prompt_kind::count, "1000")},
      {prompt_kind::finish, "9223372036854775808", limit_message(prompt_kind::finish, "1")},
      {prompt_kind::length, "1" + std::string(999, '0'), limit_message(prompt_kind::length, "100")},
      {prompt_kind::length, "-5", digits_only},
      {prompt_kind::length, "+5", digits_only},
      {prompt_kind::length, "5.0", digits_only},
      {prompt_kind::length, "5abc", digits_only},
      {prompt_kind::length, "0x10", digits_only},
      {prompt_kind::length, "\x82\x54", digits_only},
      {prompt_kind::length,
       "5\x81\x40"
       "12",
       digits_only},
  };
  for (const auto& c : cases) {
    std::int32_t value = -1;
    // The 0 on the second line is within the range of each kind and ends the loop after one
    // refusal.
    const std::string shown = with_console(c.refused + "\n0\n", [&] { value = ask_number(c.kind); });
    EXPECT_EQ(value, 0) << c.refused;
    EXPECT_EQ(shown, question(c.kind) + c.message + question(c.kind)) << c.refused;
  }
}

// "abc" is refused, "7" answers the length asked again and "12" the count. Reading stops right
// after "12", so the blank before "tail" is still there for the next reader.
TEST(ask_number, takes_answers_typed_ahead_in_order_and_leaves_the_rest) {
  std::int32_t length = -1;
  std::int32_t count = -1;
  std::string rest;
  const std::string shown = with_console(
      "abc 7 12 tail\n",
      [&] {
        length = ask_number(prompt_kind::length);
        count = ask_number(prompt_kind::count);
      },
      &rest);
  EXPECT_EQ(length, 7);
  EXPECT_EQ(count, 12);
  EXPECT_EQ(shown,
            question(prompt_kind::length) + digits_only + question(prompt_kind::length) + question(prompt_kind::count));
  EXPECT_EQ(rest, " tail\n");
}

TEST(ask_number, throws_at_the_end_of_input_after_asking) {
  // "abc" and "500" are refused first; the input then ends at the second asking.
  for (const std::string input : {"", "  \n", "abc\n", "500\n"}) {
    EXPECT_THROW(with_console(input, [] { ask_number(prompt_kind::length); }), std::runtime_error) << input;
  }
}

// A console that no longer takes output (a full disk, a reader that went
// away) must end the run at the next question instead of eating the input.
TEST(ask_number, stops_without_reading_once_standard_output_fails) {
  for (const prompt_kind kind :
       {prompt_kind::length, prompt_kind::count, prompt_kind::symbol_mode, prompt_kind::finish}) {
    std::string rest;
    std::string message;
    with_console(
        "1\n1\n",
        [&] {
          // A stream with badbit set writes nothing, and ask_number looks at the stream between
          // the question and the read, so both answers stay in `rest`.
          std::cout.setstate(std::ios::badbit);
          // Caught inside the lambda so that the flags of std::cout, which the whole program
          // shares, are cleared before it returns.
          try {
            ask_number(kind);
          } catch (const std::runtime_error& failure) {
            message = failure.what();
          }
          std::cout.clear();
        },
        &rest);
    EXPECT_EQ(message, output_failure_message()) << static_cast<int>(kind);
    EXPECT_EQ(rest, "1\n1\n") << static_cast<int>(kind);
  }
}

}  // namespace
}  // namespace veltrane
