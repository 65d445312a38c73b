#include "words/word_lists.h"

#include <gtest/gtest.h>

#include <set>

#include "console/exit_status.h"

namespace veltrane {
namespace {

TEST(built_in_words, are_the_lists_in_their_order_each_word_distinct) {
  const struct {
    const char* name;
    std::size_t size;
    std::vector<std::string> first;
    std::vector<std::string> last;
  } cases[] = {
      {"ja", 2048, {"aikokushin", "aisatsu", "aida"}, {"wasuremono", "warau", "wareru"}},
      {"en", 7776, {"abacus", "abdomen", "abdominal"}, {"zoning", "zookeeper", "zoologist", "zoology", "zoom"}},
  };
  std::vector<std::string> names;
  for (const auto& each : cases) {
    names.emplace_back(each.name);
    EXPECT_TRUE(names_built_in_list(each.name));
    EXPECT_STRNE(built_in_list_description(each.name), "") << each.name;
    const std::vector<std::string> words = built_in_words(each.name);
    ASSERT_EQ(words.size(), each.size) << each.name;
    EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), each.size) << each.name;
    EXPECT_EQ(std::vector<std::string>(words.begin(), words.begin() + each.first.size()), each.first);
    EXPECT_EQ(std::vector<std::string>(words.end() - each.last.size(), words.end()), each.last);
  }
  EXPECT_EQ(built_in_list_names(), names);
  for (const char* file_name : {"JA", "en ", "", "ja.txt"}) {
    EXPECT_FALSE(names_built_in_list(file_name));
    EXPECT_STREQ(built_in_list_description(file_name), "");
  }
}

TEST(printed_words, capitalises_ascii_first_letters_and_leaves_out_look_alikes_after_that) {
  const std::vector<std::string> words = {"grape", "oak", "zebra", "\xc3\xa9t\xc3\xa9", "-dash", "Ivy", "ivy", "mint"};
  const struct {
    bool capitalize;
    bool no_look_alikes;
    std::vector<std::string> printed;
  } cases[] = {
      {false, false, words},
      {true, false, {"Grape", "Oak", "Zebra", "\xc3\xa9t\xc3\xa9", "-dash", "Ivy", "Mint"}},
      {false, true, {"grape", "zebra", "\xc3\xa9t\xc3\xa9", "-dash", "ivy", "mint"}},
      {true, true, {"Grape", "Zebra", "\xc3\xa9t\xc3\xa9", "-dash", "Mint"}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(printed_words(words, each.capitalize, each.no_look_alikes), each.printed)
        << each.capitalize << each.no_look_alikes;
  }
}

TEST(printed_words, refuses_to_leave_fewer_than_two_words) {
  EXPECT_THROW(printed_words({"oil", "lol", "pod"}, false, true), usage_error);
  EXPECT_THROW(printed_words({"Word", "word"}, true, false), usage_error);
  EXPECT_EQ(printed_words({"Word", "word"}, false, false).size(), 2u);
}

}  // namespace
}  // namespace veltrane
