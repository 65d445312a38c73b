/*
 * Checks opening_numbers for both kinds of pass: where each number comes from, what the user sees,
 * what input stays unread and which failures are thrown. The tests run it inside with_console,
 * which feeds the input, returns the text shown and can hand back the unread rest. The expected
 * output is put together from the program's own texts by the small helpers, so a reworded message
 * does not break a test, while a wrong order or a missing line does.
 */
#include "front/pass_numbers.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "cli/cli_texts.h"
#include "console/exit_status.h"
#include "console/text_places.h"
#include "console_capture.h"
#include "front/front_texts.h"
#include "front/passphrase_texts.h"

namespace veltrane {
namespace {

using veltrane_test::with_console;

// The maximum is written here as a number of its own, 100 for a length or words and 1000 for
// either count, so a changed limit in the program shows up as a failure.
std::string question(prompt_kind kind) {
  const char* asked = kind == prompt_kind::length  ? length_question()
                      : kind == prompt_kind::count ? count_question()
                      : kind == prompt_kind::words ? words_question()
                                                   : passphrases_question();
  const bool up_to_100 = kind == prompt_kind::length || kind == prompt_kind::words;
  return with_values(asked, {{"maximum", up_to_100 ? "100" : "1000"}}) + "\n";
}

std::string echo_line(const char* echo, const std::string& value) {
  return with_values(echo, {{"number", value}}) + "\n";
}

// Filled during static initialisation, before a test runs, unlike the texts the helpers fetch at
// each call.
const std::string refusal = std::string(digits_message()) + "\n";

// A kind of pass with what a user sees of its two numbers.
struct pass_kind {
  const char* name;
  const pass_questions& (*questions)();
  prompt_kind length_kind;
  prompt_kind count_kind;
  const char* (*length_echo)();
  const char* (*count_echo)();
};

// Repeats the pairing of questions and echoes from pass_numbers.cpp on purpose: a swapped entry
// there no longer matches this table.
const pass_kind kinds[] = {
    {"passwords", password_questions, prompt_kind::length, prompt_kind::count, length_echo, count_echo},
    {"passphrases", passphrase_questions, prompt_kind::words, prompt_kind::passphrases, word_count_echo,
     passphrase_count_echo},
};

// Each case must end with 7 and 12, whichever way they arrive. Input is taken word by word: in "12
// 4" the 4 stays unread, and "x -1 12" brings two refusals, each followed by the question again.
// An answer of "5x" is refused whole, although an argument may carry text after its digits.
TEST(opening_numbers, takes_arguments_asks_what_is_missing_and_echoes_when_it_asked) {
  for (const pass_kind& kind : kinds) {
    const std::string ask_length = question(kind.length_kind);
    const std::string ask_count = question(kind.count_kind);
    const std::string echo = echo_line(kind.length_echo(), "7") + echo_line(kind.count_echo(), "12");
    const struct {
      std::vector<std::string> positional;
      std::string input;
      std::string shown;
      std::string rest;
    } cases[] = {
        {{"7", "12"}, "3 4\n", "", "3 4\n"},
        {{"7", "12", "#$"}, "", "", ""},
        {{"7"}, "12 4\n", ask_count + echo, " 4\n"},
        {{"7"}, "x -1 12\n", ask_count + refusal + ask_count + refusal + ask_count + echo, "\n"},
        {{}, "7 12\n", ask_length + ask_count + echo, "\n"},
        {{}, "abc\n7\n5x 12\n", ask_length + refusal + ask_length + ask_count + refusal + ask_count + echo, "\n"},
    };
    for (const auto& c : cases) {
      const std::string label =
          std::string(kind.name) + " with " + std::to_string(c.positional.size()) + ", " + c.input;
      // Filled through the lambda's capture, since with_console returns the shown text and not the
      // numbers.
      pass_numbers numbers;
      std::string rest;
      const std::string shown = with_console(
          c.input, [&] { numbers = opening_numbers(c.positional, kind.questions()); }, &rest);
      EXPECT_EQ(numbers.length, 7) << label;
      EXPECT_EQ(numbers.count, 12) << label;
      EXPECT_EQ(numbers.echoed, c.positional.size() < 2) << label;
      EXPECT_EQ(shown, c.shown) << label;
      EXPECT_EQ(rest, c.rest) << label;
    }
  }
}

// The echo repeats a length from its argument as the argument converts.
TEST(opening_numbers, echoes_the_converted_argument_beside_the_asked_count) {
  pass_numbers numbers;
  const std::string shown =
      with_console("0\n", [&] { numbers = opening_numbers({" +0040abc"}, password_questions()); });
  EXPECT_EQ(numbers.length, 40);
  EXPECT_EQ(numbers.count, 0);
  EXPECT_EQ(shown, question(prompt_kind::count) + echo_line(length_echo(), "40") + echo_line(count_echo(), "0"));
}

// A refused argument is named by its place and its kind of pass, and nothing
// is asked before the refusal, nor after it.
TEST(opening_numbers, refuses_an_argument_that_is_no_number_by_its_name) {
  // 99999999999 is all digits but exceeds the 32-bit maximum of 2147483647, and is refused with
  // the same message as "x".
  const struct {
    const pass_questions& (*questions)();
    std::vector<std::string> positional;
    std::string refused;
    const char* (*name)();
  } cases[] = {
      {password_questions, {"x"}, "x", length_argument_name},
      {password_questions, {"8", "x"}, "x", count_argument_name},
      {passphrase_questions, {"x", "3"}, "x", word_count_argument_name},
      {passphrase_questions, {"5", "99999999999"}, "99999999999", passphrase_count_argument_name},
  };
  for (const auto& c : cases) {
    std::string message;
    std::string rest;
    const std::string shown = with_console(
        "3\n",
        [&] {
          // Caught inside the lambda so that with_console returns normally and still delivers the
          // shown text and the unread input. The waiting "3\n" would be used up if a question were
          // asked.
          try {
            opening_numbers(c.positional, c.questions());
          } catch (const usage_error& failure) {
            message = failure.what();
          }
        },
        &rest);
    const std::string head =
        with_values(not_a_number(), {{"argument", c.name()}, {"text", "\"" + c.refused + "\""}}) + "\n";
    // Only the head is compared, since more text may follow it. A message shorter than the head
    // makes substr return all of it, and the comparison fails without throwing.
    EXPECT_EQ(message.substr(0, head.size()), head) << c.name();
    EXPECT_EQ(shown, "") << c.name();
    EXPECT_EQ(rest, "3\n") << c.name();
  }
}

TEST(opening_numbers, throws_when_the_input_ends_before_the_count) {
  for (const pass_kind& kind : kinds) {
    std::string shown;
    // The 5 answers the length, so it is the count's question that meets the end of the input.
    EXPECT_THROW(shown = with_console("5\n", [&] { opening_numbers({}, kind.questions()); }), std::runtime_error)
        << kind.name;
  }
}

}  // namespace
}  // namespace veltrane
