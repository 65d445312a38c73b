#include "words/word_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "words/words_texts.h"

namespace veltrane {
namespace {

std::vector<std::string> read(const std::string& text) {
  std::istringstream stream(text);
  return read_word_list(stream, "list.txt");
}

// The message a refused list gets.
std::string refusal_of(const std::string& text) {
  try {
    read(text);
  } catch (const std::invalid_argument& failure) {
    return failure.what();
  }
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
      {"\xff\xfe\n\xe3\x81\x82\n", {"\xff\xfe", "\xe3\x81\x82"}},
      {"t-shirt\nyo-yo\n", {"t-shirt", "yo-yo"}},
  };
  for (const auto& each : cases) EXPECT_EQ(read(each.text), each.words) << each.text;
}

TEST(read_word_list, refuses_inner_blanks_and_control_characters_naming_the_file_and_line) {
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"alpha\nbe ta\n", "2"},
      {"alpha\n\nbeta\nga\tmma\n", "4"},
      {"al\x01pha\nbeta\n", "1"},
      {"alpha\nbeta\x7f" "x\n", "2"},
      {"alpha\r\nbe\rta\r\n", "2"},
  };
  for (const auto& each : cases) {
    const std::string message = refusal_of(each.text);
    EXPECT_NE(message.find("\"list.txt\""), std::string::npos) << message;
    EXPECT_NE(message.find(word_file_line_head() + std::string(each.line) + word_file_inner_blank()), std::string::npos)
        << message;
  }
}

TEST(read_word_list, refuses_fewer_than_two_distinct_words) {
  for (const char* text : {"", "\n \n\t\n", "alpha\n", "alpha\nalpha\r\n  alpha  \n"}) {
    const std::string message = refusal_of(text);
    EXPECT_NE(message.find("\"list.txt\""), std::string::npos) << text;
    EXPECT_EQ(message.find(" 1 "), std::string::npos) << message;
  }
}

TEST(read_word_file, refuses_a_missing_file_and_a_directory_by_name) {
  for (const char* name : {"no such list.txt", "."}) {
    try {
      read_word_file(name);
      ADD_FAILURE() << name << " was read";
    } catch (const std::invalid_argument& failure) {
      EXPECT_NE(std::string(failure.what()).find(std::string("\"") + name + "\""), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace veltrane
