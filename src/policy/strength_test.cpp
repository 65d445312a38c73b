#include "policy/strength.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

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

int kinds_of(const std::string& text) {
  int kinds = 0;
  for (unsigned char byte : text) kinds |= kind_bit(byte);
  return kinds;
}

// Every sequence of pool positions, each as likely, gathered into passwords;
// those that miss a kind of the pool left out when `every_class`; the
// entropy of what is left, its probabilities scaled to add up to one.
double enumerated_entropy(const std::string& pool, int length, bool every_class) {
  std::map<std::string, double> weight;
  std::vector<std::size_t> at(static_cast<std::size_t>(length), 0);
  for (;;) {
    std::string password;
    for (std::size_t position : at) password.push_back(pool[position]);
    if (!every_class || kinds_of(password) == kinds_of(pool)) weight[password] += 1;
    std::size_t k = 0;
    while (k < at.size() && ++at[k] == pool.size()) at[k++] = 0;
    if (k == at.size()) break;
  }
  double total = 0;
  for (const auto& entry : weight) total += entry.second;
  double entropy = 0;
  for (const auto& entry : weight) entropy -= entry.second / total * std::log2(entry.second / total);
  return entropy;
}

// The same for pools too large to enumerate, character by character: for
// each set of kinds seen so far, the probability that a prefix saw just
// those, and the sum of -P log2 P over those prefixes. A prefix w followed by
// a byte of probability p gives P(w) p, and -P(w) p log2(P(w) p) =
// p (-P(w) log2 P(w)) + P(w) (-p log2 p).
double stepwise_entropy(const std::string& pool, int length, bool every_class) {
  std::map<unsigned char, double> byte_probability;
  for (unsigned char byte : pool) byte_probability[byte] += 1.0 / static_cast<double>(pool.size());
  std::vector<double> probability(16, 0), information(16, 0);
  probability[0] = 1;
  for (int step = 0; step < length; ++step) {
    std::vector<double> next_probability(16, 0), next_information(16, 0);
    for (int seen = 0; seen < 16; ++seen) {
      for (const auto& [byte, p] : byte_probability) {
        const int now = seen | kind_bit(byte);
        next_probability[now] += probability[seen] * p;
        next_information[now] += p * information[seen] - probability[seen] * p * std::log2(p);
      }
    }
    probability = next_probability;
    information = next_information;
  }
  const int wanted = kinds_of(pool);
  if (every_class) return std::log2(probability[wanted]) + information[wanted] / probability[wanted];
  double entropy = 0;
  for (double share : information) entropy += share;
  return entropy;
}

TEST(password_entropy, is_that_of_the_passwords_the_rules_let_through) {
  const struct {
    std::string pool;
    int length;
    bool every_class;
  } small_cases[] = {
      {"01aA#", 4, true},  // 48 passwords, all alike
      {"01aA#", 5, true},
      {"01aA#", 4, false},
      {"0aA", 3, true},
      {"0aAaa##", 4, true},  // a byte at several positions
      {"0aAaa##", 4, false},
      {"0Aab\xe0", 5, true},  // a byte outside ASCII is of the fourth kind
      {"0aAB", 6, true},
  };
  for (const auto& c : small_cases) {
    EXPECT_NEAR(password_entropy(c.pool, c.length, c.every_class), enumerated_entropy(c.pool, c.length, c.every_class),
                1e-9)
        << c.pool << ", length " << c.length << (c.every_class ? ", every class" : "");
  }
  const struct {
    std::string pool;
    int length;
    bool every_class;
  } large_cases[] = {
      {letters_and_digits + symbols, 4, true},
      {letters_and_digits + symbols, 16, true},
      {letters_and_digits, 12, true},
      {letters_and_digits + "aa#", 10, true},
      {without_look_alikes(letters_and_digits + symbols), 8, true},
      {without_look_alikes(letters_and_digits + symbols), 8, false},
      {letters_and_digits + "#", 100, true},
  };
  for (const auto& c : large_cases) {
    EXPECT_NEAR(password_entropy(c.pool, c.length, c.every_class), stepwise_entropy(c.pool, c.length, c.every_class),
                1e-6)
        << "pool of " << c.pool.size() << ", length " << c.length;
  }
}

TEST(password_entropy, gives_the_familiar_figures_for_pools_of_distinct_bytes) {
  EXPECT_NEAR(password_entropy(letters_and_digits, 12, false), 12 * std::log2(62.0), 1e-9);  // 71.45
  EXPECT_NEAR(password_entropy(letters_and_digits + symbols, 16, false), 16 * std::log2(94.0), 1e-9);  // 104.87
  EXPECT_NEAR(password_entropy("01aA#", 4, true), std::log2(48.0), 1e-9);
  // A byte named twice: a in a pool of four positions has probability 1/2.
  EXPECT_NEAR(password_entropy("aabc", 1, false), 1.5, 1e-12);
}

TEST(password_entropy, is_nothing_where_no_password_can_be_drawn) {
  EXPECT_EQ(password_entropy(letters_and_digits, 0, false), 0);
  EXPECT_EQ(password_entropy(letters_and_digits, -3, true), 0);
  EXPECT_EQ(password_entropy(letters_and_digits, 2, true), 0);
  EXPECT_EQ(password_entropy(letters_and_digits + "#", 3, true), 0);
  EXPECT_EQ(password_entropy("", 5, false), 0);
}

TEST(without_look_alikes, leaves_out_the_seven_wherever_they_stand) {
  EXPECT_EQ(without_look_alikes(letters_and_digits),
            "23456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz");
  EXPECT_EQ(without_look_alikes(symbols), "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{}~");
  EXPECT_EQ(without_look_alikes("l|1\xe0O0oIx"), "\xe0x");
  EXPECT_EQ(without_look_alikes(std::string("a\0b", 3)), std::string("a\0b", 3));
}

}  // namespace
}  // namespace veltrane
