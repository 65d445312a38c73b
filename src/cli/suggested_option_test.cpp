#include "cli/suggested_option.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(suggested_option, names_the_option_a_typo_most_likely_means) {
  const struct {
    const char* typed;
    const char* suggested;
  } cases[] = {
      // The beginning of one option.
      {"--every-clas", "--every-class"},
      {"--min-digit=2", "--min-digits=2"},
      {"--no-dig", "--no-digits"},
      {"--cap", "--capitalize"},
      // Near one: a character missing, added, replaced, or two swapped.
      {"--no-lookalikes", "--no-look-alikes"},
      {"--strenght", "--strength"},
      {"--quite", "--quiet"},
      {"--wrods", "--words"},
      {"--outptu=a.txt", "--output=a.txt"},
      {"--ouput", "--output"},
      {"--every-classes", "--every-class"},
      // The same but for case; a short name as it is written.
      {"--Strength", "--strength"},
      {"-v", "-V"},
      {"-H", "-h"},
      // A value is kept only for an option that takes one.
      {"--stength=2", "--strength"},
      // Nothing stands out: the beginning of several, far from all, or as near to two.
      {"--no", ""},
      {"--e", ""},
      {"--bogus", ""},
      {"-x", ""},
      {"--", ""},
      {"--min-upperr-x", ""},
      {"--output-file=a", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(suggested_option(program_options(), c.typed), c.suggested) << c.typed;
}

}  // namespace
}  // namespace veltrane
