#include "policy/strength.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "policy/char_classes.h"

namespace veltrane {

namespace {

// The logarithm and the power below are worked out here rather than taken
// from libm: loading libm would cost every run, the many that never show a
// strength among them, more than the figure itself.

constexpr double minus_infinity = -std::numeric_limits<double>::infinity();

// x = m 2^exponent with m in [1/2, 1), for a positive finite x, read off
// the bits of the double.
double split_exponent(double x, int& exponent) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  exponent = static_cast<int>((bits >> 52) & 0x7ff) - 1022;
  if ((bits >> 52 & 0x7ff) == 0) {  // subnormal: scale it into the normal range first
    const double m = split_exponent(x * 18446744073709551616.0, exponent);
    exponent -= 64;
    return m;
  }
  bits = (bits & ~(std::uint64_t(0x7ff) << 52)) | (std::uint64_t(0x3fe) << 52);
  double m = 0;
  std::memcpy(&m, &bits, sizeof m);
  return m;
}

// log2(x) for x > 0 (minus infinity for 0): x = m 2^e with m in
// [sqrt(1/2), sqrt(2)), and ln(m) = 2 atanh(z), z = (m - 1) / (m + 1),
// |z| < 0.172, whose series z + z^3/3 + z^5/5 + ... has come to within 1e-18
// after 13 terms.
double log2_of(double x) {
  if (!(x > 0)) return minus_infinity;
  int exponent = 0;
  double m = split_exponent(x, exponent);
  if (m < 0.70710678118654752440) {
    m *= 2;
    --exponent;
  }
  const double z = (m - 1) / (m + 1);
  const double z2 = z * z;
  double sum = 0;
  for (int k = 25; k >= 1; k -= 2) sum = sum * z2 + 1.0 / k;
  constexpr double log2_e = 1.44269504088896340736;
  return exponent + 2 * z * sum * log2_e;
}

// 2^n for an integer n within the normal range of doubles.
double power_of_two(int n) {
  const std::uint64_t bits = std::uint64_t(n + 1023) << 52;
  double x = 0;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// 2^x: 0 below the smallest normal double, 2^n 2^f with f in [-1/2, 1/2],
// 2^f = e^t, t = f ln 2, |t| < 0.347, whose series has come to within 1e-19
// after 17 terms.
double exp2_of(double x) {
  if (!(x >= -1022)) return 0;
  if (x > 1023) return std::numeric_limits<double>::infinity();
  const int n = static_cast<int>(x >= 0 ? x + 0.5 : x - 0.5);
  const double t = (x - n) * 0.69314718055994530942;
  double sum = 1;
  for (int k = 17; k >= 1; --k) sum = 1 + sum * t / k;
  return n >= -1021 ? sum * power_of_two(n) : sum * power_of_two(n + 64) / 18446744073709551616.0;
}

// A sum of positive terms given by their logarithms, kept as its largest
// term's logarithm and the sum scaled by it, so that nothing underflows.
struct log_sum {
  double top = minus_infinity;
  double scaled = 0;

  void add(double log_term) {
    if (log_term == minus_infinity) return;
    if (log_term > top) {
      scaled = scaled * exp2_of(top - log_term) + 1;
      top = log_term;
    } else {
      scaled += exp2_of(log_term - top);
    }
  }
  double log2() const { return scaled > 0 ? top + log2_of(scaled) : minus_infinity; }
};

// For each class, by its place: the probability that one character falls in
// it, and its share of one character's entropy.
struct class_weights {
  std::array<double, 4> probability{};
  std::array<double, 4> entropy{};
};

class_weights weights_of(const std::string& pool) {
  std::array<double, 256> positions{};
  for (char byte : pool) positions[static_cast<unsigned char>(byte)] += 1;
  class_weights weights;
  for (int byte = 0; byte < 256; ++byte) {
    if (positions[byte] == 0) continue;
    const double p = positions[byte] / static_cast<double>(pool.size());
    const std::size_t at = place_of(class_of(static_cast<char>(byte)));
    weights.probability[at] += p;
    weights.entropy[at] -= p * log2_of(p);
  }
  return weights;
}

// One class, or several taken as one, in the sums below: the probability p
// that a character falls in it and h, the mean of -log2 of the character's
// probability where it does.
struct share {
  double p;
  double h;
};

// A power series over the number K of characters that fall in the classes
// multiplied in so far, by its coefficients' logarithms: the probability
// part, the sum over the ways of K characters of prod p^k / k!, and the
// information part, the same with each way weighted by sum k h.
struct series {
  std::vector<double> probability;
  std::vector<double> information;
};

// log2(k!) for k = 0 .. last.
std::vector<double> log_factorials(std::size_t last) {
  std::vector<double> table(last + 1, 0);
  for (std::size_t k = 1; k <= last; ++k) table[k] = table[k - 1] + log2_of(static_cast<double>(k));
  return table;
}

// The series of one class, counting from `from` to `to` of its characters.
series class_series(share s, std::size_t from, std::size_t to, const std::vector<double>& log_factorial) {
  series out{std::vector<double>(to + 1, minus_infinity), std::vector<double>(to + 1, minus_infinity)};
  const double log_p = log2_of(s.p);
  for (std::size_t k = from; k <= to; ++k) {
    out.probability[k] = static_cast<double>(k) * log_p - log_factorial[k];
    if (k > 0 && s.h > 0) out.information[k] = out.probability[k] + log2_of(static_cast<double>(k) * s.h);
  }
  return out;
}

// The product of two series, up to the power `last`.
series multiplied(const series& a, const series& b, std::size_t last) {
  const std::size_t top = std::min(last, a.probability.size() + b.probability.size() - 2);
  series out{std::vector<double>(top + 1), std::vector<double>(top + 1)};
  for (std::size_t k = 0; k <= top; ++k) {
    log_sum probability, information;
    const std::size_t first = k >= b.probability.size() ? k - (b.probability.size() - 1) : 0;
    for (std::size_t i = first; i <= k && i < a.probability.size(); ++i) {
      const double ai = a.probability[i], bj = b.probability[k - i];
      if (ai == minus_infinity || bj == minus_infinity) continue;
      probability.add(ai + bj);
      information.add(a.information[i] + bj);
      information.add(ai + b.information[k - i]);
    }
    out.probability[k] = probability.log2();
    out.information[k] = information.log2();
  }
  return out;
}

series product_of(const std::vector<series>& factors, std::size_t last) {
  series product{{0}, {minus_infinity}};
  for (const series& factor : factors) product = multiplied(product, factor, last);
  return product;
}

// The probability that a password meets the rules, and the sum of
// -P log2 P over the passwords that do.
struct odds {
  double probability;
  double information;
};

// Up to this length the sum runs over the ways the classes can share the
// password: a product of one series per class, every term positive, so that
// even a tiny probability comes out to full precision.
constexpr std::int32_t longest_summed = 512;

// The multinomial sum itself: L! times the coefficient of x^L in the
// product of each ruled class's series from its minimum and one series for
// the rest.
odds summed_odds(const std::vector<share>& ruled, const std::vector<std::int32_t>& at_least, share rest,
                 std::size_t length) {
  const std::vector<double> log_factorial = log_factorials(length);
  std::vector<series> factors;
  for (std::size_t c = 0; c < ruled.size(); ++c) {
    factors.push_back(class_series(ruled[c], static_cast<std::size_t>(at_least[c]), length, log_factorial));
  }
  if (rest.p > 0) factors.push_back(class_series(rest, 0, length, log_factorial));
  const series product = product_of(factors, length);
  if (product.probability.size() <= length) return {0, 0};
  return {exp2_of(log_factorial[length] + product.probability[length]),
          exp2_of(log_factorial[length] + product.information[length])};
}

// For longer passwords, the complement: by inclusion and exclusion over the
// sets S of ruled classes each left short of its minimum, with the sign
// (-1)^|S|, the probability that they all fall short and the information
// there. The classes outside S take the other L - K characters, in closed
// form: (1 - p_S)^(L - K) and a mean of h_rest each. The terms are large only
// where the rules are easily met, so that the difference keeps its
// precision wherever the rules are accepted.
odds complement_odds(const std::vector<share>& ruled, const std::vector<std::int32_t>& at_least, share rest,
                     std::uint64_t length) {
  const std::size_t classes = ruled.size();
  std::int32_t most = 0;
  for (std::int32_t n : at_least) most = std::max(most, n);
  const std::vector<double> log_factorial = log_factorials(static_cast<std::size_t>(most));
  odds sum{0, 0};
  for (std::size_t subset = 0; subset < (std::size_t(1) << classes); ++subset) {
    std::vector<series> factors;
    double outside_p = rest.p, outside_information = rest.p * rest.h;
    for (std::size_t c = 0; c < classes; ++c) {
      if ((subset >> c & 1) != 0) {
        factors.push_back(class_series(ruled[c], 0, static_cast<std::size_t>(at_least[c] - 1), log_factorial));
      } else {
        outside_p += ruled[c].p;
        outside_information += ruled[c].p * ruled[c].h;
      }
    }
    const double outside_h = outside_p > 0 ? outside_information / outside_p : 0;
    const series product = product_of(factors, static_cast<std::size_t>(most) * classes);
    double probability = 0, information = 0;
    double log_falling = 0;  // log2 of L! / (L - K)!
    for (std::size_t k = 0; k < product.probability.size() && k <= length; ++k) {
      if (k > 0) log_falling += log2_of(static_cast<double>(length - (k - 1)));
      const std::uint64_t others = length - k;
      const double log_outside = others == 0 ? 0 : static_cast<double>(others) * log2_of(outside_p);
      const double weight = log_falling + log_outside;
      const double term = exp2_of(weight + product.probability[k]);
      probability += term;
      information += exp2_of(weight + product.information[k]) + term * static_cast<double>(others) * outside_h;
    }
    const double sign = std::bitset<4>(subset).count() % 2 == 0 ? 1 : -1;
    sum.probability += sign * probability;
    sum.information += sign * information;
  }
  return {std::min(1.0, std::max(0.0, sum.probability)), std::max(0.0, sum.information)};
}

odds odds_of(const std::string& pool, std::int32_t length, const class_rules& rules) {
  if (judge_rules(pool, length, rules).fault != rules_fault::none) return {0, 0};
  const class_weights weights = weights_of(pool);
  std::vector<share> ruled;
  std::vector<std::int32_t> at_least;
  share rest{0, 0};
  double rest_information = 0;
  for (int c = 0; c < 4; ++c) {
    const double p = weights.probability[c];
    if (rules.at_least[c] > 0) {
      ruled.push_back({p, weights.entropy[c] / p});
      at_least.push_back(rules.at_least[c]);
    } else {
      rest.p += p;
      rest_information += weights.entropy[c];
    }
  }
  rest.h = rest.p > 0 ? rest_information / rest.p : 0;
  double all_information = rest_information;
  for (const share& s : ruled) all_information += s.p * s.h;
  if (ruled.empty()) return {1, length * all_information};
  if (length <= longest_summed) return summed_odds(ruled, at_least, rest, static_cast<std::size_t>(length));
  return complement_odds(ruled, at_least, rest, static_cast<std::uint64_t>(length));
}

}  // namespace

double password_entropy(const std::string& pool, std::int32_t length, const class_rules& rules) {
  if (pool.empty() || length < 1) return 0;
  const odds met = odds_of(pool, length, rules);
  if (!(met.probability > 0)) return 0;
  return log2_of(met.probability) + met.information / met.probability;
}

double rule_probability(const std::string& pool, std::int32_t length, const class_rules& rules) {
  if (pool.empty() || length < 1) return has_rules(rules) ? 0 : 1;
  return odds_of(pool, length, rules).probability;
}

double passphrase_entropy(std::size_t words, std::int32_t length, std::size_t separators) {
  if (length < 1 || words == 0) return 0;
  return length * log2_of(static_cast<double>(words)) +
         (length - 1) * log2_of(static_cast<double>(std::max<std::size_t>(separators, 1)));
}

}  // namespace veltrane
