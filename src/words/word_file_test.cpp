#include "words/word_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <sstream>
#include <streambuf>
#include <system_error>

#include "console/exit_status.h"
#include "console/text_places.h"
#include "words/words_texts.h"

namespace veltrane {
namespace {

std::vector<std::string> read(const std::string& text) {
  // No file is opened: the name is only what the messages quote.
  std::istringstream stream(text);
  return read_word_list(stream, "list.txt");
}

// The message a refused list gets.
std::string refusal_of(const std::string& text) {
  try {
    read(text);
  } catch (const usage_error& failure) {
    return failure.what();
  }
  // Matches no expected reason, so a list wrongly let through fails the check.
  return "(accepted)";
}

TEST(read_word_list, takes_one_word_a_line_in_order_trimmed_without_blanks_or_repeats) {
  const struct {
    const char* text;
    std::vector<std::string> words;
  } cases[] = {
      {"alpha\nbeta\ngamma\n", {"alpha", "beta", "gamma"}},
      {"alpha\r\nbeta\r\n", {"alpha", "beta"}},
      {"  alpha\t\r\n\n\n \t \nbeta", {"alpha", "beta"}},
      {"beta\nalpha\nbeta\ngamma\nalpha\n", {"beta", "alpha", "gamma"}},
      {"caf\xc3\xa9\n\xe3\x81\x82\n\xf0\x9f\x8d\x8e\n", {"caf\xc3\xa9", "\xe3\x81\x82", "\xf0\x9f\x8d\x8e"}},
      {"\xed\x9f\xbb\n\xef\xbf\xbd\n\xf0\x90\x80\x80\n", {"\xed\x9f\xbb", "\xef\xbf\xbd", "\xf0\x90\x80\x80"}},
      // Two spellings of one word are one word, composed; a mark that composes with nothing stays.
      {"caf\xc3\xa9\ncafe\xcc\x81\nnai\xcc\x88ve\n", {"caf\xc3\xa9", "na\xc3\xafve"}},
      {"\xe1\x84\x80\xe1\x85\xa1\n\xea\xb0\x80\nq\xcc\x81\n", {"\xea\xb0\x80", "q\xcc\x81"}},
      // A byte order mark at the start is no part of the first word.
      {"\xef\xbb\xbf"
       "apple\r\nbanana\r\napple\r\n",
       {"apple", "banana"}},
      {"\xef\xbb\xbf\n  apple\nbanana", {"apple", "banana"}},
      {"t-shirt\nyo-yo\n", {"t-shirt", "yo-yo"}},
  };
  for (const auto& each : cases) EXPECT_EQ(read(each.text), each.words) << each.text;
}

TEST(read_word_list, refuses_characters_that_do_not_show_what_they_are_naming_the_file_line_and_character) {
  const struct {
    const char* text;
    const char* line;
    const char* character;
  } cases[] = {
      // ASCII white space and controls inside a word.
      {"alpha\nbe ta\n", "2", "U+0020"},
      {"alpha\n\nbeta\nga\tmma\n", "4", "U+0009"},
      {"al\x01pha\nbeta\n", "1", "U+0001"},
      {"alpha\nbeta\x7f"
       "x\n",
       "2", "U+007F"},
      {"alpha\r\nbe\rta\r\n", "2", "U+000D"},
      // Beyond ASCII: a control (NEL), white space (no-break and ideographic spaces), the line and paragraph
      // separators, format characters (zero width space and joiner, a direction override, a soft hyphen).
      {"alpha\nbe\xc2\x85ta\n", "2", "U+0085"},
      {"alpha\nbeta\xc2\xa0\n", "2", "U+00A0"},
      {"\xe3\x81\x82\xe3\x80\x80\xe3\x81\x84\nbeta\n", "1", "U+3000"},
      {"alpha\nbe\xe2\x80\xa8ta\n", "2", "U+2028"},
      {"alpha\nbe\xe2\x80\xa9ta\n", "2", "U+2029"},
      {"alpha\nbeta\nga\xe2\x80\x8bmma\n", "3", "U+200B"},
      {"alpha\nbe\xe2\x80\x8dta\n", "2", "U+200D"},
      {"alpha\n\xe2\x80\xae"
       "ateb\n",
       "2", "U+202E"},
      {"alpha\nbe\xc2\xadta\n", "2", "U+00AD"},
      // A byte order mark anywhere but at the start of the list.
      {"alpha\n\xef\xbb\xbf"
       "beta\n",
       "2", "U+FEFF"},
      {"\xef\xbb\xbf\xef\xbb\xbf"
       "alpha\nbeta\n",
       "1", "U+FEFF"},
      {"alpha\nbe\xef\xbb\xbfta\n", "2", "U+FEFF"},
      // Private use, and code points no character is assigned to.
      {"alpha\nbeta\xee\x80\x80\n", "2", "U+E000"},
      {"alpha\n\xf3\xb0\x80\x80\n", "2", "U+F0000"},
      {"alpha\nbe\xcd\xb8ta\n", "2", "U+0378"},
      {"alpha\nbeta\xef\xbf\xbf\n", "2", "U+FFFF"},
      {"alpha\n\xf4\x8f\xbf\xbf\n", "2", "U+10FFFF"},
      {"alpha\n\xed\x9f\xbf\n", "2", "U+D7FF"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(refusal_of(each.text),
              with_values(word_file_unprintable(),
                          {{"file", "\"list.txt\""}, {"line", each.line}, {"character", each.character}}))
        << each.text;
  }
}

TEST(read_word_list, refuses_utf16_and_lines_that_are_not_utf8_naming_the_file_and_line) {
  const char* utf16 = word_file_utf16();
  const char* not_utf8 = word_file_not_utf8();
  const struct {
    std::string text;
    const char* why;
    const char* line;
  } cases[] = {
      {std::string("\xff\xfe"
                   "a\0p\0p\0l\0e\0\n\0",
                   14),
       utf16, nullptr},
      {std::string("\xfe\xff\0a\0p\0p\0l\0e\0\n", 14), utf16, nullptr},
      {"\xff\xfe", utf16, nullptr},
      {"alpha\ncaf\xe9\nbeta\n", not_utf8, "2"},
      {"\x80lone\nbeta\n", not_utf8, "1"},
      {"alpha\nbeta\n\xc0\xaf\n", not_utf8, "3"},    // overlong
      {"alpha\n\xe0\x80\xaf\n", not_utf8, "2"},      // overlong
      {"alpha\n\xed\xa0\x80\n", not_utf8, "2"},      // a surrogate
      {"alpha\n\xf4\x90\x80\x80\n", not_utf8, "2"},  // above U+10FFFF
      {"alpha\n\xf5\x80\x80\x80\n", not_utf8, "2"},
      {"alpha\nab\xe3\x81\nbeta\n", not_utf8, "2"},  // cut short
      {"alpha\nab\xe3\x81", not_utf8, "2"},
      {"\xef\xbb\xbf"
       "alpha\n\nbe\xfeta\n",
       not_utf8, "3"},  // lines counted from the mark's
  };
  for (const auto& each : cases) {
    const std::string message = refusal_of(each.text);
    EXPECT_EQ(message,
              with_values(each.why, {{"file", "\"list.txt\""}, {"line", each.line == nullptr ? "" : each.line}}));
  }
}

// `count` distinct words of `width` (8 or more) bytes and a line feed each.
std::string numbered_words(std::size_t count, std::size_t width) {
  std::string text;
  text.reserve(count * (width + 1));
  char number[32];
  for (std::size_t i = 0; i < count; ++i) {
    // Leading zeros keep the words equally long: width 8 gives w0000000, w0000001 and so on.
    std::snprintf(number, sizeof number, "%07zu\n", i);
    text.append(width - 7, 'w');
    text += number;
  }
  return text;
}

TEST(read_word_list, takes_a_list_up_to_its_bounds_and_refuses_one_beyond) {
  const std::string too_large = with_values(word_file_too_large(), {{"file", "\"list.txt\""}});
  const std::string too_many = with_values(word_file_too_many_words(), {{"file", "\"list.txt\""}});
  // Long words: the size bound comes before the word bound.
  std::string largest = numbered_words(word_list_size_max / 1001, 1000);
  largest.resize(word_list_size_max, '\n');
  EXPECT_EQ(read(largest).size(), word_list_size_max / 1001);
  EXPECT_EQ(refusal_of(largest + "\n"), too_large);
  // Short words: the word bound comes first; repeats do not count.
  const std::string most = numbered_words(word_list_words_max, 8);
  EXPECT_EQ(read(most + most.substr(0, 800)).size(), word_list_words_max);
  const std::string message = refusal_of(numbered_words(word_list_words_max + 1, 8));
  EXPECT_EQ(message, too_many);
}

// An endless stream of zero bytes, as /dev/zero gives.
class endless_zeros : public std::streambuf {
 protected:
  int_type underflow() override {
    // Offers the same buffer anew whenever it is used up; the 0 returned is its first byte, not
    // the end of the stream.
    setg(zeros_, zeros_, zeros_ + sizeof zeros_);
    return 0;
  }

 private:
  char zeros_[4096] = {};
};

TEST(read_word_list, refuses_an_endless_stream_at_the_size_bound) {
  endless_zeros zeros;
  std::istream stream(&zeros);
  try {
    read_word_list(stream, "zeros");
    ADD_FAILURE() << "an endless stream was read";
  } catch (const usage_error& failure) {
    EXPECT_EQ(failure.what(), with_values(word_file_too_large(), {{"file", "\"zeros\""}}));
  }
}

TEST(read_word_list, refuses_fewer_than_two_distinct_words) {
  for (const char* text : {"", "\n \n\t\n", "alpha\n", "alpha\nalpha\r\n  alpha  \n"}) {
    const std::string message = refusal_of(text);
    EXPECT_NE(message.find("\"list.txt\""), std::string::npos) << text;
    // A line refusal in the Japanese texts would hold the number between spaces; too few words are
    // a fault of the whole list, so no line is named.
    EXPECT_EQ(message.find(" 1 "), std::string::npos) << message;
  }
}

TEST(read_word_file, refuses_a_missing_file_and_a_directory_by_name_with_the_systems_reason) {
  const struct {
    const char* name;
    std::string reason;
  } cases[] = {
      {"no such list.txt", std::generic_category().message(ENOENT)},
      // The reason differs between systems (a directory opens on POSIX, not on Windows).
      {".", ""},
  };
  for (const auto& each : cases) {
    try {
      read_word_file(each.name);
      ADD_FAILURE() << each.name << " was read";
    } catch (const usage_error& failure) {
      // The text up to the reason, and the reason.
      const std::string message = failure.what();
      const std::string named =
          with_values(word_file_unreadable_why(), {{"file", std::string("\"") + each.name + "\""}});
      const std::string head = named.substr(0, named.find("{reason}"));
      EXPECT_EQ(message.substr(0, head.size() + each.reason.size()), head + each.reason) << message;
    }
  }
}

}  // namespace
}  // namespace veltrane
