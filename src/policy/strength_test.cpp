#include "policy/strength.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "policy/class_rules.h"
#include "policy/look_alikes.h"

namespace veltrane {
namespace {

const std::string digits = "0123456789";
const std::string letters_and_digits = digits + "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
const std::string symbols = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

// The kind of a byte as a bit: digit, A-Z, a-z, anything else.
int kind_bit(unsigned char byte) {
  if (byte >= 0x30 && byte <= 0x39) return 1;
  if (byte >= 0x41 && byte <= 0x5a) return 2;
  if (byte >= 0x61 && byte <= 0x7a) return 4;
  return 8;
}

// The class of a byte by its place: digit, A-Z, a-z, anything else.
int kind_place(unsigned char byte) {
  const int bit = kind_bit(byte);
  return bit == 1 ? 0 : bit == 2 ? 1 : bit == 4 ? 2 : 3;
}

bool meets(const std::string& password, const class_rules& rules) {
  int held[4] = {};
  for (unsigned char byte : password) ++held[kind_place(byte)];
  for (int c = 0; c < 4; ++c) {
    if (held[c] < rules.at_least[c]) return false;
  }
  return true;
}

class_rules every_class_of(const std::string& pool) { return rules_for(pool, true, {0, 0, 0, 0}); }

class_rules at_least(std::int32_t digits, std::int32_t upper, std::int32_t lower, std::int32_t other) {
  return class_rules{{digits, upper, lower, other}};
}

// Every sequence of pool positions, each as likely, gathered into passwords;
// those that fall short of the rules left out; the entropy of what is left,
// its probabilities scaled to add up to one, and the share of the sequences
// kept.
struct enumerated {
  double entropy;
  double probability;
};

enumerated enumerate(const std::string& pool, int length, const class_rules& rules) {
  std::map<std::string, double> weight;
  std::vector<std::size_t> at(static_cast<std::size_t>(length), 0);
  double sequences = 0;
  for (;;) {
    std::string password;
    for (std::size_t position : at) password.push_back(pool[position]);
    sequences += 1;
    if (meets(password, rules)) weight[password] += 1;
    std::size_t k = 0;
    while (k < at.size() && ++at[k] == pool.size()) at[k++] = 0;
    if (k == at.size()) break;
  }
  double total = 0;
  for (const auto& entry : weight) total += entry.second;
  double entropy = 0;
  for (const auto& entry : weight) entropy -= entry.second / total * std::log2(entry.second / total);
  return {entropy, total / sequences};
}

// The same for pools too large to enumerate, character by character: for
// each count of each class seen so far (counted no higher than its
// minimum), the probability that a prefix saw just those, and the sum of
// -P log2 P over those prefixes. A prefix w followed by a byte of
// probability p gives P(w) p, and -P(w) p log2(P(w) p) =
// p (-P(w) log2 P(w)) + P(w) (-p log2 p).
enumerated stepwise(const std::string& pool, int length, const class_rules& rules) {
  std::map<unsigned char, double> byte_probability;
  for (unsigned char byte : pool) byte_probability[byte] += 1.0 / static_cast<double>(pool.size());
  using counts = std::array<int, 4>;
  std::map<counts, std::pair<double, double>> states{{counts{}, {1.0, 0.0}}};
  for (int step = 0; step < length; ++step) {
    std::map<counts, std::pair<double, double>> next;
    for (const auto& [seen, state] : states) {
      for (const auto& [byte, p] : byte_probability) {
        counts now = seen;
        const int c = kind_place(byte);
        now[c] = std::min(now[c] + 1, rules.at_least[c]);
        auto& [q, information] = next[now];
        q += state.first * p;
        information += p * state.second - state.first * p * std::log2(p);
      }
    }
    states = next;
  }
  double probability = 0, information = 0;
  for (const auto& [seen, state] : states) {
    bool met = true;
    for (int c = 0; c < 4; ++c) met = met && seen[c] >= rules.at_least[c];
    if (!met) continue;
    probability += state.first;
    information += state.second;
  }
  if (!(probability > 0)) return {0, 0};
  return {std::log2(probability) + information / probability, probability};
}

TEST(password_entropy, is_that_of_the_passwords_the_rules_let_through) {
  const class_rules none;
  const struct {
    std::string pool;
    int length;
    class_rules rules;
  } small_cases[] = {
      {"01aA#", 4, every_class_of("01aA#")},  // 48 passwords, all alike
      {"01aA#", 5, every_class_of("01aA#")},
      {"01aA#", 4, none},
      {"0aA", 3, every_class_of("0aA")},
      {"0aAaa##", 4, every_class_of("0aAaa##")},  // a byte at several positions
      {"0aAaa##", 4, none},
      {"0Aab\xe0", 5, every_class_of("0Aab\xe0")},  // a byte outside ASCII is of the fourth kind
      {"0aAB", 6, every_class_of("0aAB")},
      {"01aA#", 5, at_least(2, 0, 0, 0)},
      {"01aA#", 5, at_least(2, 0, 0, 1)},
      {"01aA#", 6, at_least(2, 1, 1, 1)},
      {"01aA#", 5, at_least(0, 0, 0, 3)},
      {"0aAaa##", 5, at_least(1, 0, 2, 2)},
      {"01aA#", 4, at_least(2, 2, 0, 0)},  // every password of just those
      {"012aAbB#$", 5, at_least(3, 0, 0, 0)},
      {"01aA#", 3, at_least(2, 2, 0, 0)},  // none of that length
      {"01aA", 5, at_least(1, 0, 0, 1)},   // a class the pool lacks
  };
  for (const auto& c : small_cases) {
    const enumerated counted = enumerate(c.pool, c.length, c.rules);
    EXPECT_NEAR(password_entropy(c.pool, c.length, c.rules), counted.entropy, 1e-9)
        << c.pool << ", length " << c.length;
    EXPECT_NEAR(rule_probability(c.pool, c.length, c.rules), counted.probability, 1e-12)
        << c.pool << ", length " << c.length;
  }
  const std::string all = letters_and_digits + symbols;
  const struct {
    std::string pool;
    int length;
    class_rules rules;
  } large_cases[] = {
      {all, 4, every_class_of(all)},
      {all, 16, every_class_of(all)},
      {letters_and_digits, 12, every_class_of(letters_and_digits)},
      {letters_and_digits + "aa#", 10, every_class_of(letters_and_digits + "aa#")},
      {without_look_alikes(all), 8, every_class_of(all)},
      {without_look_alikes(all), 8, none},
      {letters_and_digits + "#", 100, every_class_of(letters_and_digits + "#")},
      {all, 16, at_least(2, 0, 0, 2)},
      {all, 8, at_least(2, 1, 1, 3)},
      {letters_and_digits + "#", 40, at_least(3, 1, 0, 3)},
      // Either side of where the sum over the ways gives way to the complement.
      {letters_and_digits + "#", 512, at_least(3, 2, 1, 3)},
      {letters_and_digits + "#", 513, at_least(3, 2, 1, 3)},
      {letters_and_digits + "#", 700, every_class_of(letters_and_digits + "#")},
      {"0aA" + std::string(400, '#'), 600, at_least(3, 2, 1, 0)},
  };
  for (const auto& c : large_cases) {
    const enumerated stepped = stepwise(c.pool, c.length, c.rules);
    EXPECT_NEAR(password_entropy(c.pool, c.length, c.rules), stepped.entropy, 1e-6)
        << "pool of " << c.pool.size() << ", length " << c.length;
    EXPECT_NEAR(rule_probability(c.pool, c.length, c.rules) / stepped.probability, 1, 1e-9)
        << "pool of " << c.pool.size() << ", length " << c.length;
  }
}

TEST(rule_probability, keeps_its_precision_where_the_rules_are_seldom_met) {
  // Three of 1000 positions: the digit, the letters and the symbols of a
  // password of 4 seldom come together.
  const std::string lopsided = "9Zz" + std::string(997, '#');
  const double stepped = stepwise(lopsided, 4, every_class_of(lopsided)).probability;
  EXPECT_LT(stepped, 1e-6);
  EXPECT_NEAR(rule_probability(lopsided, 4, every_class_of(lopsided)) / stepped, 1, 1e-9);
  EXPECT_NEAR(
      rule_probability(lopsided, 12, at_least(3, 3, 0, 0)) / stepwise(lopsided, 12, at_least(3, 3, 0, 0)).probability,
      1, 1e-9);
  // Without rules every password meets them.
  EXPECT_EQ(rule_probability(lopsided, 4, class_rules{}), 1);
}

TEST(password_entropy, is_worked_out_quickly_for_any_length) {
  const std::string all = letters_and_digits + symbols;
  for (std::int32_t length : {100, 400, 512, 513, 100000, 2147483647}) {
    const double bits = password_entropy(all, length, at_least(100, 100, 100, 100));
    if (length < 400) {
      EXPECT_EQ(bits, 0) << length;
    } else {
      EXPECT_GT(bits, 0) << length;
      EXPECT_LE(bits, length * std::log2(94.0) * (1 + 1e-12)) << length;
    }
  }
  // Long passwords meet small rules almost always: nearly the plain figure.
  EXPECT_NEAR(password_entropy(all, 100000, at_least(2, 0, 0, 2)), 100000 * std::log2(94.0), 1e-3);
}

TEST(password_entropy, gives_the_familiar_figures_for_pools_of_distinct_bytes) {
  const class_rules none;
  EXPECT_NEAR(password_entropy(letters_and_digits, 12, none), 12 * std::log2(62.0), 1e-9);            // 71.45
  EXPECT_NEAR(password_entropy(letters_and_digits + symbols, 16, none), 16 * std::log2(94.0), 1e-9);  // 104.87
  EXPECT_NEAR(password_entropy("01aA#", 4, every_class_of("01aA#")), std::log2(48.0), 1e-9);
  // A byte named twice: a in a pool of four positions has probability 1/2.
  EXPECT_NEAR(password_entropy("aabc", 1, none), 1.5, 1e-12);
}

TEST(password_entropy, is_nothing_where_no_password_can_be_drawn) {
  EXPECT_EQ(password_entropy(letters_and_digits, 0, class_rules{}), 0);
  EXPECT_EQ(password_entropy(letters_and_digits, -3, every_class_of(letters_and_digits)), 0);
  EXPECT_EQ(password_entropy(letters_and_digits, 2, every_class_of(letters_and_digits)), 0);
  EXPECT_EQ(password_entropy(letters_and_digits + "#", 3, every_class_of(letters_and_digits + "#")), 0);
  EXPECT_EQ(password_entropy(letters_and_digits, 8, at_least(0, 0, 0, 1)), 0);  // no symbol in the pool
  EXPECT_EQ(password_entropy("", 5, class_rules{}), 0);
}

TEST(passphrase_entropy, adds_the_drawn_separators) {
  EXPECT_NEAR(passphrase_entropy(2048, 6), 66, 1e-9);
  EXPECT_NEAR(passphrase_entropy(7776, 5, 10), 5 * std::log2(7776.0) + 4 * std::log2(10.0), 1e-9);
  EXPECT_NEAR(passphrase_entropy(2048, 1, 10), 11, 1e-9);
  EXPECT_EQ(passphrase_entropy(2048, 0, 10), 0);
}

TEST(without_look_alikes, leaves_out_the_seven_wherever_they_stand) {
  EXPECT_EQ(without_look_alikes(letters_and_digits), "23456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz");
  EXPECT_EQ(without_look_alikes(symbols), "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{}~");
  EXPECT_EQ(without_look_alikes("l|1\xe0O0oIx"), "\xe0x");
  EXPECT_EQ(without_look_alikes(std::string("a\0b", 3)), std::string("a\0b", 3));
}

}  // namespace
}  // namespace veltrane
