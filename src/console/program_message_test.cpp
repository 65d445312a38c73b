#include "console/program_message.h"

#include <gtest/gtest.h>

#include "console_capture.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "console/text_columns.h"
#include "console/text_encoding.h"
#include "console/text_language.h"

namespace veltrane {
namespace {

using veltrane_test::choose_encoding_of;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const std::string forty = "a-file-name-of-forty-characters-1234.txt";

TEST(wrapped, breaks_a_long_line_at_its_spaces_and_leaves_a_short_one) {
  choose_encoding_of("C");
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      // Within 80 columns, as it is: spaces, runs of them and all.
      {"short  line, two spaces ", {"short  line, two spaces "}},
      {std::string(80, 'x'), {std::string(80, 'x')}},
      {"", {}},
      // Broken at the last space that keeps a line within 80 columns, which the break takes.
      {std::string(70, 'a') + " bbbbbbbbb cc", {std::string(70, 'a') + " bbbbbbbbb", "cc"}},
      {std::string(70, 'a') + " bbbbbbbbbb cc", {std::string(70, 'a'), "bbbbbbbbbb cc"}},
      // Never inside double quotes: a name with spaces stays whole.
      {std::string(60, 'a') + " \"my passwords file.txt\" (reason)",
       {std::string(60, 'a'), "\"my passwords file.txt\" (reason)"}},
      // A word wider than a line stands alone.
      {"1 in " + std::string(100, '9') + " of them", {"1 in", std::string(100, '9'), "of them"}},
      // Each line of a text on its own; an indent stays.
      {"  indented\n" + std::string(79, 'c') + " dd", {"  indented", std::string(79, 'c'), "dd"}},
  };
  for (const auto& c : cases) EXPECT_EQ(lines_of(wrapped(c.text)), c.lines) << c.text;
}

// Japanese breaks between two full-width characters too, but not before
// 、 。 or a closing bracket, nor after an opening one; in either encoding.
TEST(wrapped, breaks_japanese_between_full_width_characters_where_it_may) {
  const struct {
    const char* locale;
    std::string kana;   // あ
    std::string comma;  // 、
    std::string open;   // 「
    std::string close;  // 」
  } encodings[] = {
      {"C", "\x82\xa0", "\x81\x41", "\x81\x75", "\x81\x76"},
      {"C.UTF-8", "\xe3\x81\x82", "\xe3\x80\x81", "\xe3\x80\x8c", "\xe3\x80\x8d"},
  };
  for (const auto& e : encodings) {
    choose_encoding_of(e.locale);
    std::string forty_kana;
    for (int k = 0; k < 40; ++k) forty_kana += e.kana;
    // 80 columns of kana, then one more: the last goes to a line of its own.
    EXPECT_EQ(lines_of(wrapped(forty_kana + e.kana)), (std::vector<std::string>{forty_kana, e.kana})) << e.locale;
    // Not before the comma, nor before the closing bracket: one kana more goes with it.
    const std::string kana_39 = forty_kana.substr(e.kana.size());
    EXPECT_EQ(lines_of(wrapped(kana_39 + e.kana + e.comma + e.kana)),
              (std::vector<std::string>{kana_39, e.kana + e.comma + e.kana}))
        << e.locale;
    EXPECT_EQ(lines_of(wrapped(kana_39 + e.kana + e.close)), (std::vector<std::string>{kana_39, e.kana + e.close}))
        << e.locale;
    // Not after the opening bracket.
    EXPECT_EQ(lines_of(wrapped(kana_39 + e.open + e.kana)), (std::vector<std::string>{kana_39, e.open + e.kana}))
        << e.locale;
    // A run between spaces that fits a line of its own is not broken: the
    // break is at the space before it.
    const std::string kana_36 = forty_kana.substr(4 * e.kana.size());
    const std::string kana_4 = forty_kana.substr(36 * e.kana.size());
    EXPECT_EQ(lines_of(wrapped(kana_36 + " " + kana_4 + ").")), (std::vector<std::string>{kana_36, kana_4 + ")."}))
        << e.locale;
    // Nothing breaks between a full-width character and a number or a word.
    const std::string argument = e.kana + "4";
    EXPECT_EQ(lines_of(wrapped(kana_39 + argument)), (std::vector<std::string>{kana_39, argument})) << e.locale;
  }
  choose_encoding_of("C");
}

TEST(program_message, puts_the_programs_name_before_a_message_and_wraps_it) {
  choose_encoding_of("C");
  EXPECT_EQ(program_message("the input ended."), "veltrane: the input ended.");
  const std::string message =
      program_message("cannot open the file: \"" + forty + "\" (a symbolic link or reparse point)");
  for (const std::string& line : lines_of(message)) EXPECT_LE(text_columns(line), line_width) << line;
  EXPECT_EQ(lines_of(message).size(), 2u) << message;
  EXPECT_EQ(message.substr(0, 10), "veltrane: ");
}

TEST(dialogue_line, begins_an_english_sentence_with_a_capital_and_leaves_japanese_as_it_is) {
  choose_encoding_of("C");
  const text_language before = chosen_text_language();
  choose_text_language(text_language::english);
  EXPECT_EQ(dialogue_line("no characters are left."), "No characters are left.");
  EXPECT_EQ(dialogue_line("--every-class needs more."), "--every-class needs more.");
  choose_text_language(text_language::japanese);
  EXPECT_EQ(dialogue_line("password\x83t\x83@\x83\x43\x83\x8b"), "password\x83t\x83@\x83\x43\x83\x8b");
  choose_text_language(before);
}

}  // namespace
}  // namespace veltrane
