#include "console/text_places.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(with_values, puts_each_value_in_its_named_places) {
  const struct {
    const char* text;
    std::initializer_list<text_value> values;
    const char* filled;
  } cases[] = {
      {"no places", {}, "no places"},
      {"{list} has {count} words.", {{"list", "es"}, {"count", "2048"}}, "es has 2048 words."},
      {"{count} of {count}", {{"count", "3"}}, "3 of 3"},
      // A value is put in as it is, never read for places of its own.
      {"[{name}]", {{"name", "{name}}"}}, "[{name}}]"},
      // What names no value stays: an unknown name, an unclosed brace, a name that only begins like one.
      {"{other} {list {lists}", {{"list", "x"}}, "{other} {list {lists}"},
      {"\xe5\x8d\x98\xe8\xaa\x9e {list}\xe3\x80\x82", {{"list", "ko"}}, "\xe5\x8d\x98\xe8\xaa\x9e ko\xe3\x80\x82"},
  };
  for (const auto& each : cases) EXPECT_EQ(with_values(each.text, each.values), each.filled) << each.text;
}

}  // namespace
}  // namespace veltrane
