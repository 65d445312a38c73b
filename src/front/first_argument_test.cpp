/*
 * Checks that only the four exact spellings are taken as options, and that near misses in case,
 * spacing, length or an added value fall through to setting.
 */
#include "front/first_argument.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(kind_of_first_argument, knows_the_two_options_in_both_spellings_only) {
  // The last row gives its length, 3, so that the zero byte stays in the string; built from the
  // literal alone it would stop at "-h" and mean help.
  const struct {
    std::string text;
    first_argument_kind kind;
  } cases[] = {
      {"--help", first_argument_kind::help},       {"-h", first_argument_kind::help},
      {"--version", first_argument_kind::version}, {"-V", first_argument_kind::version},
      {"12", first_argument_kind::setting},        {"", first_argument_kind::setting},
      {"-H", first_argument_kind::setting},        {"-v", first_argument_kind::setting},
      {"--HELP", first_argument_kind::setting},    {"--help ", first_argument_kind::setting},
      {" --help", first_argument_kind::setting},   {"--hel", first_argument_kind::setting},
      {"--helpx", first_argument_kind::setting},   {"-help", first_argument_kind::setting},
      {"--version=1", first_argument_kind::setting}, {"-Vh", first_argument_kind::setting},
      {"--", first_argument_kind::setting},        {"-", first_argument_kind::setting},
      {std::string("-h\0", 3), first_argument_kind::setting},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kind_of_first_argument(c.text), c.kind) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace veltrane
