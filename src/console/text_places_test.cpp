#include "console/text_places.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(with_values, puts_each_value_in_its_named_places) {
  const struct {
    const char* text;
    std::initializer_list<text_place> values;
    const char* filled;
  } cases[] = {
      {"no places", {}, "no places"},
      {"{list} has {count} words.", {{"list", "es"}, {"count", "2048"}}, "es has 2048 words."},
      {"{count} of {count}", {{"count", "3"}}, "3 of 3"},
      {"{seconds}\xe7\xa7\x92\xe5\xbe\x8c", {{"seconds", "45"}}, "45\xe7\xa7\x92\xe5\xbe\x8c"},
      // A value is put in as it is, never read for places of its own.
      {"[{name}]", {{"name", "{name}}"}}, "[{name}}]"},
      {"{a} and {b}", {{"a", "{b}"}, {"b", "B"}}, "{b} and B"},
      {"{{a}}", {{"a", "x"}}, "{x}"},
      // What names no value stays: an unknown name, an unclosed brace, a name that only begins like one.
      {"{other} {list {lists}", {{"list", "x"}}, "{other} {list {lists}"},
      {"", {{"a", "x"}}, ""},
  };
  for (const auto& each : cases) EXPECT_EQ(with_values(each.text, each.values), each.filled) << each.text;
}

}  // namespace
}  // namespace veltrane
