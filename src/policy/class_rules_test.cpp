/*
 * Checks with tables of cases how class rules are made from a request and how they are judged
 * against a pool and a length. The expected values are written out by hand, so a change in the
 * order of the classes or of the checks shows up here.
 */
#include "policy/class_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace veltrane {
namespace {

// Holds three of the four classes; cases that need the fourth add "#" to it.
const std::string letters_and_digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

TEST(rules_for, asks_every_class_the_pool_holds_once_and_keeps_larger_minimums) {
  // Both arrays run by place: digits, upper case, lower case, other.
  const struct {
    std::string pool;
    bool every_class;
    std::array<std::int32_t, 4> minimums;
    std::array<std::int32_t, 4> at_least;
  } cases[] = {
      {letters_and_digits, false, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {letters_and_digits, true, {0, 0, 0, 0}, {1, 1, 1, 0}},
      {letters_and_digits + "#", true, {0, 0, 0, 0}, {1, 1, 1, 1}},
      {"abc\xe0", true, {0, 0, 0, 0}, {0, 0, 1, 1}},  // a byte outside ASCII is of the fourth class
      {letters_and_digits + "#", true, {3, 0, 0, 2}, {3, 1, 1, 2}},
      {"abc", true, {2, 0, 0, 0}, {2, 0, 1, 0}},  // a minimum stays where the pool lacks its class
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rules_for(c.pool, c.every_class, c.minimums).at_least, c.at_least) << c.pool;
  }
}

TEST(judge_rules, names_the_first_class_the_pool_lacks_then_a_length_too_short) {
  // The length cases sit right at the edge: minimums of 3, 2, 2 and 1 take 8 characters, so 8
  // passes and 7 is too short. A pool that lacks a class is reported even where the length is too
  // short as well.
  const struct {
    std::string pool;
    std::int32_t length;
    class_rules rules;
    rules_fault fault;
    char_class missing;
  } cases[] = {
      {letters_and_digits, 12, {}, rules_fault::none, char_class::digit},
      {letters_and_digits, -5, {}, rules_fault::none, char_class::digit},  // no rules, whatever the length
      {"", 0, {}, rules_fault::none, char_class::digit},
      {letters_and_digits, 3, {{1, 1, 1, 0}}, rules_fault::none, char_class::digit},
      {letters_and_digits, 2, {{1, 1, 1, 0}}, rules_fault::too_short, char_class::digit},
      {letters_and_digits, 0, {{1, 0, 0, 0}}, rules_fault::too_short, char_class::digit},
      {letters_and_digits, -1, {{1, 0, 0, 0}}, rules_fault::too_short, char_class::digit},
      {letters_and_digits + "#", 8, {{3, 2, 2, 1}}, rules_fault::none, char_class::digit},
      {letters_and_digits + "#", 7, {{3, 2, 2, 1}}, rules_fault::too_short, char_class::digit},
      {letters_and_digits, 12, {{0, 0, 0, 1}}, rules_fault::class_missing, char_class::other},
      {"abc#", 12, {{0, 1, 0, 1}}, rules_fault::class_missing, char_class::upper},
      {"#", 12, {{0, 0, 1, 1}}, rules_fault::class_missing, char_class::lower},
      {"ABC", 12, {{1, 0, 1, 0}}, rules_fault::class_missing, char_class::digit},  // the first by place
      {"abc", 1, {{5, 0, 0, 0}}, rules_fault::class_missing, char_class::digit},   // before the length
      {"abc\xe0", 2, {{0, 0, 1, 1}}, rules_fault::none, char_class::digit},
  };
  for (const auto& c : cases) {
    const rules_verdict verdict = judge_rules(c.pool, c.length, c.rules);
    EXPECT_EQ(verdict.fault, c.fault) << c.pool << ", length " << c.length;
    // The missing class means something only with this fault; otherwise it just keeps its default,
    // so it is not compared.
    if (c.fault == rules_fault::class_missing) {
      EXPECT_EQ(verdict.missing, c.missing) << c.pool;
    }
  }
}

}  // namespace
}  // namespace veltrane
