#include "policy/strength.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "policy/char_classes.h"

namespace veltrane {

namespace {

// The logarithm and the power below are worked out here rather than taken
// from libm: loading libm would cost every run, the many that never show a
// strength among them, more than the figure itself.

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

// log2(x) for x > 0: x = m 2^e with m in [sqrt(1/2), sqrt(2)), and
// ln(m) = 2 atanh(z), z = (m - 1) / (m + 1), |z| < 0.172, whose series
// z + z^3/3 + z^5/5 + ... has come to within 1e-18 after 13 terms.
double log2_of(double x) {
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

// x^n by repeated squaring.
double power_of(double x, std::uint64_t n) {
  double result = 1;
  for (; n != 0; n >>= 1, x *= x) {
    if ((n & 1) != 0) result *= x;
  }
  return result;
}

// For each class, by its bit's position: the probability that one character
// falls in it, and its share of one character's entropy.
struct class_weights {
  std::array<double, 4> probability{};
  std::array<double, 4> entropy{};
};

int position_of(class_set one_class) {
  int position = 0;
  while ((one_class >> position) != 1) ++position;
  return position;
}

class_weights weights_of(const std::string& pool) {
  std::array<double, 256> positions{};
  for (char byte : pool) positions[static_cast<unsigned char>(byte)] += 1;
  class_weights weights;
  for (int byte = 0; byte < 256; ++byte) {
    if (positions[byte] == 0) continue;
    const double p = positions[byte] / static_cast<double>(pool.size());
    const int at = position_of(class_of(static_cast<char>(byte)));
    weights.probability[at] += p;
    weights.entropy[at] -= p * log2_of(p);
  }
  return weights;
}

// The accepted passwords are those whose characters cover every class of
// `wanted`. By inclusion and exclusion over the subsets S of `wanted`, each
// counted with the sign (-1)^(|wanted| - |S|):
//   Z = sum of P(S)^L                   the probability of acceptance,
//   E = sum of L H(S) P(S)^(L-1)        the sum of -p log2 p over them,
// P(S) and H(S) being the probability and the entropy share of S's classes.
// The accepted passwords then have the entropy log2 Z + E / Z.
double accepted_entropy(const class_weights& weights, class_set wanted, std::uint32_t length) {
  double accepted = 0;
  double information = 0;
  for (int subset = wanted;; subset = (subset - 1) & wanted) {
    double probability = 0;
    double entropy = 0;
    for (int at = 0; at < 4; ++at) {
      if ((subset >> at & 1) == 0) continue;
      probability += weights.probability[at];
      entropy += weights.entropy[at];
    }
    const double sign = (class_count(static_cast<class_set>(wanted ^ subset)) % 2 == 0) ? 1 : -1;
    accepted += sign * power_of(probability, length);
    information += sign * length * entropy * power_of(probability, length - 1);
    if (subset == 0) break;
  }
  if (!(accepted > 0)) return 0;
  return log2_of(accepted) + information / accepted;
}

}  // namespace

double password_entropy(const std::string& pool, std::int32_t length, bool every_class) {
  if (pool.empty() || length < 1) return 0;
  const class_weights weights = weights_of(pool);
  const class_set wanted = classes_in(pool);
  if (every_class) {
    if (!can_hold_every_class(pool, length)) return 0;
    return accepted_entropy(weights, wanted, static_cast<std::uint32_t>(length));
  }
  double entropy = 0;
  for (double share : weights.entropy) entropy += share;
  return length * entropy;
}

double passphrase_entropy(std::size_t words, std::int32_t length) {
  if (length < 1 || words == 0) return 0;
  return length * log2_of(static_cast<double>(words));
}

}  // namespace veltrane
