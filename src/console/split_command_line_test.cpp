#include "console/split_command_line.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

using arguments = std::vector<std::string>;

TEST(split_command_line, follows_the_c_runtime_rules) {
  const struct {
    std::string line;
    arguments split;
  } cases[] = {
      {"veltrane.exe 12 5 #$", {"veltrane.exe", "12", "5", "#$"}},
      {"veltrane  \t 12\t\t5   ", {"veltrane", "12", "5"}},
      {"veltrane", {"veltrane"}},
      // The program's name keeps its backslashes; quotes only group it.
      {"\"C:\\Program Files\\v\\veltrane.exe\" 1", {"C:\\Program Files\\v\\veltrane.exe", "1"}},
      {"C:\\v\\veltrane.exe\\ 1", {"C:\\v\\veltrane.exe\\", "1"}},
      {"v \"\" x", {"v", "", "x"}},
      {"v \"# $\" a\" \"b", {"v", "# $", "a b"}},
      {"v \\\"", {"v", "\""}},                 // 1 backslash and a quote: the quote
      {"v \\\\\"a b\"", {"v", "\\a b"}},       // 2: one backslash, the quote opens
      {"v \\\\\\\"", {"v", "\\\""}},           // 3: one backslash and the quote
      {"v a\\\\b \\", {"v", "a\\\\b", "\\"}},  // before anything else they stay
      {"v \"a\"\"b\" c", {"v", "a\"b", "c"}},  // two quotes inside quotes: one
      {"v \"unclosed arg", {"v", "unclosed arg"}},
      {"v --output=\xe5\x87\xba\xe5\x8a\x9b.txt \xe3\x82\xbd",
       {"v", "--output=\xe5\x87\xba\xe5\x8a\x9b.txt", "\xe3\x82\xbd"}},
  };
  for (const auto& c : cases) EXPECT_EQ(split_command_line(c.line), c.split) << c.line;
}

}  // namespace
}  // namespace veltrane
