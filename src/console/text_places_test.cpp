#include "console/text_places.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(with_values, fills_each_named_place_wherever_the_sentence_has_it) {
  EXPECT_EQ(with_values("cleared in {seconds} s.", {{"seconds", "45"}}), "cleared in 45 s.");
  EXPECT_EQ(with_values("{seconds}秒後に消去します.", {{"seconds", "3600"}}), "3600秒後に消去します.");
  EXPECT_EQ(with_values("{tool} ended with {status}; {tool} again", {{"tool", "xclip"}, {"status", "1"}}),
            "xclip ended with 1; xclip again");
  // A value is not read again for places: one that looks like a place
  // stays as it is.
  EXPECT_EQ(with_values("{a} and {b}", {{"a", "{b}"}, {"b", "B"}}), "{b} and B");
  EXPECT_EQ(with_values("{{a}}", {{"a", "x"}}), "{x}");
  EXPECT_EQ(with_values("{a}{a}", {{"a", "{a}"}}), "{a}{a}");
  EXPECT_EQ(with_values("no place {left}", {{"other", "x"}}), "no place {left}");
  EXPECT_EQ(with_values("", {{"a", "x"}}), "");
}

}  // namespace
}  // namespace veltrane
