// Statistical checks of the passwords drawn with the operating system's real
// random source. Each test states how often it fails on a sound generator;
// all of them are below one in a million.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "console_capture.h"
#include "output/passphrase_stream.h"
#include "output/write_passwords.h"
#include "policy/class_rules.h"
#include "pool/symbols.h"

namespace veltrane {
namespace {

// The upper 1e-7 point of the standard normal distribution.
constexpr double z_upper_1e7 = 5.199338;

// Wilson–Hilferty: the chi-square value with `degrees` degrees of freedom
// that a sound sample exceeds with probability 1e-7,
//   k * (1 - 2/(9k) + z * sqrt(2/(9k)))^3, z = 5.199338.
// k = 61: 137.19; k = 62: 138.65; k = 3843: 4316.36. The exact upper tails at
// these values are 8.6e-8, 8.6e-8 and 1.0e-7, so a test of up to four
// statistics fails by chance with a probability below 1e-6.
double chi_square_critical(double degrees) {
  const double v = 2.0 / (9.0 * degrees);
  return degrees * std::pow(1.0 - v + z_upper_1e7 * std::sqrt(v), 3.0);
}

// Pearson's statistic of `observed` counts against `expected` ones.
double chi_square(const std::vector<double>& observed, const std::vector<double>& expected) {
  double total = 0;
  for (std::size_t k = 0; k < observed.size(); ++k) {
    const double d = observed[k] - expected[k];
    total += d * d / expected[k];
  }
  return total;
}

std::vector<std::string> passwords_from_os(const std::string& pool, std::int32_t length, std::int32_t count,
                                           const class_rules& rules = {}) {
  outcome status = failed("not run");
  const std::string shown = veltrane_test::with_console(
      "", [&] { status = write_passwords(delivery{console_destination()}, pool, length, count, rules); });
  EXPECT_EQ(status.kind, outcome_kind::delivered);
  std::vector<std::string> passwords;
  std::istringstream lines(shown);
  for (std::string line; std::getline(lines, line);) passwords.push_back(line);
  EXPECT_EQ(passwords.size(), static_cast<std::size_t>(count));
  return passwords;
}

// 3000 passwords of 63 characters from the 62-byte base set: position 62
// comes after the pick position wrapped, and the sample takes well under a
// second with the writer of today.
constexpr std::int32_t sample_length = 63;
constexpr std::int32_t sample_count = 3000;

const std::vector<std::string>& base_sample() {
  static const std::vector<std::string> sample = passwords_from_os(alphanumerics(), sample_length, sample_count);
  return sample;
}

std::vector<double> uniform(std::size_t cells, double total) { return std::vector<double>(cells, total / cells); }

TEST(randomness, every_pool_byte_is_equally_likely) {
  const std::string pool = alphanumerics();
  std::vector<double> observed(pool.size());
  double total = 0;
  for (const std::string& password : base_sample()) {
    ASSERT_EQ(password.size(), static_cast<std::size_t>(sample_length));
    for (char byte : password) {
      const std::size_t cell = pool.find(byte);
      ASSERT_NE(cell, std::string::npos);
      observed[cell] += 1;
      total += 1;
    }
  }
  // 189000 characters, about 3048 a cell; one statistic, false failure 8.6e-8.
  EXPECT_LT(chi_square(observed, uniform(pool.size(), total)), chi_square_critical(61.0));
}

TEST(randomness, every_position_of_a_password_is_uniform) {
  const std::string pool = alphanumerics();
  // About 48 a cell; four statistics, false failure below 4 * 8.6e-8.
  for (const std::size_t position : {0u, 1u, 61u, 62u}) {
    std::vector<double> observed(pool.size());
    for (const std::string& password : base_sample()) observed[pool.find(password.at(position))] += 1;
    EXPECT_LT(chi_square(observed, uniform(pool.size(), sample_count)), chi_square_critical(61.0))
        << "position " << position;
  }
}

TEST(randomness, adjacent_characters_are_independent) {
  const std::string pool = alphanumerics();
  const std::size_t n = pool.size();
  std::vector<double> observed(n * n);
  double total = 0;
  // Disjoint pairs (0,1), (2,3), ... (60,61), so that the pairs themselves are
  // independent draws: 93000 pairs, about 24 a cell.
  for (const std::string& password : base_sample()) {
    for (std::size_t at = 0; at + 1 < 62; at += 2) {
      observed[pool.find(password[at]) * n + pool.find(password[at + 1])] += 1;
      total += 1;
    }
  }
  // 3844 cells, 3843 degrees of freedom; false failure 1.0e-7.
  EXPECT_LT(chi_square(observed, uniform(n * n, total)), chi_square_critical(3843.0));
}

TEST(randomness, a_byte_the_pool_holds_twice_is_drawn_twice_as_often) {
  // The command-line symbols "a#" give the pool base + "#a": 64 entries, 'a' twice.
  const std::string pool = alphanumerics() + normalise_symbols("a#", symbol_origin::command_line);
  ASSERT_EQ(pool, alphanumerics() + "#a");
  std::map<char, double> counts;
  double total = 0;
  for (const std::string& password : passwords_from_os(pool, 64, 1200)) {
    for (char byte : password) {
      counts[byte] += 1;
      total += 1;
    }
  }
  std::vector<double> observed;
  std::vector<double> expected;
  for (const auto& [byte, count] : counts) {
    observed.push_back(count);
    expected.push_back(total * (byte == 'a' ? 2.0 : 1.0) / 64.0);
  }
  ASSERT_EQ(observed.size(), 63u);
  // 76800 characters: 63 distinct bytes, 62 degrees of freedom; false failure 8.6e-8.
  EXPECT_LT(chi_square(observed, expected), chi_square_critical(62.0));
  // And 'a' on its own: 2400 expected, standard deviation 48.2, bound 5.2 of
  // them (false failure 2e-7). At single weight it would be 1200 short.
  const double p = 2.0 / 64.0;
  EXPECT_NEAR(counts['a'], total * p, z_upper_1e7 * std::sqrt(total * p * (1 - p)));
}

TEST(randomness, drawing_again_makes_every_password_that_holds_every_class_equally_likely) {
  // Length 4 from 0 1 a A #: 4! * 2 = 48 passwords hold a digit, both cases
  // and the symbol, and under the plain rule each of them is as likely as
  // any other. A redraw that favoured some (say, by keeping part of a
  // refused password) would show here.
  const std::string pool = "01aA#";
  std::map<std::string, double> counts;
  const std::int32_t count = 48 * 400;
  for (const std::string& password : passwords_from_os(pool, 4, count, rules_for(pool, true, {})))
    counts[password] += 1;
  ASSERT_EQ(counts.size(), 48u) << "only the passwords that hold every class, each of them";
  for (const auto& [password, times] : counts) {
    ASSERT_EQ(password.size(), 4u);
    ASSERT_TRUE(password.find_first_of("01") != std::string::npos && password.find('a') != std::string::npos &&
                password.find('A') != std::string::npos && password.find('#') != std::string::npos)
        << password;
  }
  std::vector<double> observed;
  for (const auto& [password, times] : counts) observed.push_back(times);
  // About 400 a cell, 47 degrees of freedom; false failure about 1e-7.
  EXPECT_LT(chi_square(observed, uniform(48, count)), chi_square_critical(47.0));
}

TEST(randomness, the_digits_of_passwords_with_a_minimum_fall_on_every_arrangement_as_often_as_they_should) {
  // Length 4 from the 62 letters and digits, at least 2 digits: the places
  // of the digits form 11 patterns (6 with two, 4 with three, 1 with four),
  // each as likely as 10^k 52^(4-k), k its digits. Placing the required
  // digits and shuffling, or keeping part of a dropped password, would skew
  // them: two digits would come too often against three and four.
  const std::string pool = alphanumerics();
  const std::int32_t count = 20000;
  std::map<int, double> observed_by_pattern;
  for (const std::string& password : passwords_from_os(pool, 4, count, class_rules{{2, 0, 0, 0}})) {
    ASSERT_EQ(password.size(), 4u);
    int pattern = 0;
    for (std::size_t at = 0; at < 4; ++at) pattern |= (password[at] >= '0' && password[at] <= '9' ? 1 : 0) << at;
    observed_by_pattern[pattern] += 1;
  }
  std::vector<double> observed, expected;
  double weights = 0;
  for (int pattern = 0; pattern < 16; ++pattern) {
    int digits = 0;
    for (int at = 0; at < 4; ++at) digits += pattern >> at & 1;
    if (digits >= 2) weights += std::pow(10.0, digits) * std::pow(52.0, 4 - digits);
  }
  for (int pattern = 0; pattern < 16; ++pattern) {
    int digits = 0;
    for (int at = 0; at < 4; ++at) digits += pattern >> at & 1;
    if (digits < 2) {
      ASSERT_EQ(observed_by_pattern.count(pattern), 0u) << "a password with fewer than 2 digits";
      continue;
    }
    observed.push_back(observed_by_pattern[pattern]);
    expected.push_back(count * std::pow(10.0, digits) * std::pow(52.0, 4 - digits) / weights);
  }
  // 11 cells: about 2940 for each of two digits, 565 of three, 109 of four;
  // 10 degrees of freedom, false failure about 1e-7.
  EXPECT_LT(chi_square(observed, expected), chi_square_critical(10.0));
}

TEST(randomness, drawn_separators_are_uniform_at_every_place) {
  // Passphrases of 4 words from a small list, the 3 separators drawn from
  // 10 digits: each place alike over the digits, and the pairs of the first
  // two places independent.
  const std::vector<std::string> words = {"a", "b", "c"};
  const std::string digits = "0123456789";
  const std::int32_t count = 10000;
  outcome status = failed("not run");
  const std::string shown = veltrane_test::with_console(
      "", [&] { status = write_passphrases(delivery{console_destination()}, words, "-", digits, 4, count); });
  ASSERT_EQ(status.kind, outcome_kind::delivered);
  std::vector<std::vector<double>> places(3, std::vector<double>(10));
  std::vector<double> pairs(100);
  std::istringstream lines(shown);
  std::int32_t read = 0;
  for (std::string line; std::getline(lines, line); ++read) {
    ASSERT_EQ(line.size(), 7u) << line;
    for (std::size_t place = 0; place < 3; ++place) {
      const std::size_t at = digits.find(line[2 * place + 1]);
      ASSERT_NE(at, std::string::npos) << line;
      places[place][at] += 1;
    }
    pairs[digits.find(line[1]) * 10 + digits.find(line[3])] += 1;
  }
  ASSERT_EQ(read, count);
  // About 1000 a cell, 9 degrees of freedom, three statistics; the pairs
  // about 100 a cell, 99 degrees of freedom: false failure below 4e-7.
  for (std::size_t place = 0; place < 3; ++place) {
    EXPECT_LT(chi_square(places[place], uniform(10, count)), chi_square_critical(9.0)) << "place " << place;
  }
  EXPECT_LT(chi_square(pairs, uniform(100, count)), chi_square_critical(99.0));
}

}  // namespace
}  // namespace veltrane
