#include <gtest/gtest.h>

#include <sstream>

#include "console/text_places.h"
#include "console_capture.h"
#include "output/destination.h"
#include "output/output_texts.h"

namespace veltrane {
namespace {

using veltrane_test::with_console;

// A destination as the tables below write it: "console", or the file's name.
std::string written(const destination& to) {
  return to.kind == destination_kind::console ? "console" : "file " + to.file;
}

TEST(ask_destination, maps_the_menu_answers_and_keeps_any_other_name) {
  const struct {
    std::string input;
    std::string destination;
  } cases[] = {
      {"0\n", "console"},
      {"1\n", "file passwords.txt"},
      {"2\n", "file 2"},
      {"01\n", "file 01"},
      {"00\n", "file 00"},
      {"zon_cout\n", "console"},
      {"Zon_cout\n", "file Zon_cout"},
      {"zon_cout.txt\n", "file zon_cout.txt"},
      {"\n   \n\t out.txt\n", "file out.txt"},
      {"\x83\x70\x83\x58.txt\n", "file \x83\x70\x83\x58.txt"},
      {"", "file "},
  };
  const std::string menu = with_values(destination_menu(), {{"file", "passwords.txt"}}) + "\n";
  for (const auto& c : cases) {
    destination to = file_destination("unset");
    EXPECT_EQ(with_console(c.input, [&] { to = ask_destination(); }), menu) << c.input;
    EXPECT_EQ(written(to), c.destination) << c.input;
  }
}

TEST(ask_destination, takes_the_first_word_and_leaves_the_second) {
  destination to;
  std::string rest;
  with_console(
      "my file\n", [&] { to = ask_destination(); }, &rest);
  EXPECT_EQ(written(to), "file my");
  EXPECT_EQ(rest, " file\n");
}

TEST(read_destination, takes_a_quoted_answer_as_a_file_name_where_names_may_be_quoted) {
  const struct {
    std::string input;
    std::string with_quotes;
    std::string without_quotes;
  } cases[] = {
      {"\"My Passwords.txt\"\n", "file My Passwords.txt", "file \"My"},
      {"\"0\"\n", "file 0", "file \"0\""},
      {"\"1\"\n", "file 1", "file \"1\""},
      {"\"zon_cout\"\n", "file ./zon_cout", "file \"zon_cout\""},
      // What was typed, its opening quote first, where the quote is not closed.
      {"\"unclosed name\n", "file \"unclosed name", "file \"unclosed"},
      {"\"unclosed", "file \"unclosed", "file \"unclosed"},
      {"0\n", "console", "console"},
      {"1\n", "file passwords.txt", "file passwords.txt"},
      {"zon_cout\n", "console", "console"},
      {"out.txt\n", "file out.txt", "file out.txt"},
      {"", "file ", "file "},
  };
  for (const auto& c : cases) {
    std::istringstream quoted(c.input);
    const destination with_quotes = read_destination(quoted, true);
    EXPECT_EQ(written(with_quotes), c.with_quotes) << c.input;
    EXPECT_EQ(unclosed_quote(with_quotes.file, true), c.input.rfind("\"unclosed", 0) == 0) << c.input;
    std::istringstream plain(c.input);
    const destination without_quotes = read_destination(plain, false);
    EXPECT_EQ(written(without_quotes), c.without_quotes) << c.input;
    EXPECT_FALSE(unclosed_quote(without_quotes.file, false)) << c.input;
  }
}

}  // namespace
}  // namespace veltrane
