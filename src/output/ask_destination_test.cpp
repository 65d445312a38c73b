#include <gtest/gtest.h>

#include <sstream>

#include "console/text_places.h"
#include "console_capture.h"
#include "output/destination.h"
#include "output/output_texts.h"

namespace veltrane {
namespace {

using veltrane_test::with_console;

TEST(ask_destination, maps_the_menu_answers_and_keeps_any_other_name) {
  const struct {
    std::string input;
    std::string destination;
  } cases[] = {
      {"0\n", "zon_cout"},
      {"1\n", "passwords.txt"},
      {"2\n", "2"},
      {"01\n", "01"},
      {"00\n", "00"},
      {"zon_cout\n", "zon_cout"},
      {"\n   \n\t out.txt\n", "out.txt"},
      {"\x83\x70\x83\x58.txt\n", "\x83\x70\x83\x58.txt"},
      {"", ""},
  };
  const std::string menu = with_values(destination_menu(), {{"file", "passwords.txt"}}) + "\n";
  for (const auto& c : cases) {
    std::string destination = "unset";
    EXPECT_EQ(with_console(c.input, [&] { destination = ask_destination(); }), menu) << c.input;
    EXPECT_EQ(destination, c.destination) << c.input;
  }
}

TEST(ask_destination, takes_the_first_word_and_leaves_the_second) {
  std::string destination;
  std::string rest;
  with_console(
      "my file\n", [&] { destination = ask_destination(); }, &rest);
  EXPECT_EQ(destination, "my");
  EXPECT_EQ(rest, " file\n");
}

TEST(read_destination, takes_a_quoted_answer_as_a_file_name_where_names_may_be_quoted) {
  const struct {
    std::string input;
    std::string with_quotes;
    std::string without_quotes;
  } cases[] = {
      {"\"My Passwords.txt\"\n", "My Passwords.txt", "\"My"},
      {"\"0\"\n", "0", "\"0\""},
      {"\"1\"\n", "1", "\"1\""},
      {"\"zon_cout\"\n", "./zon_cout", "\"zon_cout\""},
      // What was typed, its opening quote first, where the quote is not closed.
      {"\"unclosed name\n", "\"unclosed name", "\"unclosed"},
      {"\"unclosed", "\"unclosed", "\"unclosed"},
      {"0\n", "zon_cout", "zon_cout"},
      {"1\n", "passwords.txt", "passwords.txt"},
      {"zon_cout\n", "zon_cout", "zon_cout"},
      {"out.txt\n", "out.txt", "out.txt"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    std::istringstream quoted(c.input);
    const std::string destination = read_destination(quoted, true);
    EXPECT_EQ(destination, c.with_quotes) << c.input;
    EXPECT_EQ(unclosed_quote(destination, true), c.input.rfind("\"unclosed", 0) == 0) << c.input;
    EXPECT_FALSE(unclosed_quote(c.without_quotes, false)) << c.input;
    std::istringstream plain(c.input);
    EXPECT_EQ(read_destination(plain, false), c.without_quotes) << c.input;
  }
}

}  // namespace
}  // namespace veltrane
