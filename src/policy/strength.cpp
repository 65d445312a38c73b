#include "policy/strength.h"

#include <array>
#include <cmath>

#include "policy/char_classes.h"

namespace veltrane {

namespace {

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
    weights.entropy[at] -= p * std::log2(p);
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
double accepted_entropy(const class_weights& weights, class_set wanted, double length) {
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
    accepted += sign * std::pow(probability, length);
    information += sign * length * entropy * std::pow(probability, length - 1);
    if (subset == 0) break;
  }
  if (!(accepted > 0)) return 0;
  return std::log2(accepted) + information / accepted;
}

}  // namespace

double password_entropy(const std::string& pool, std::int32_t length, bool every_class) {
  if (pool.empty() || length < 1) return 0;
  const class_weights weights = weights_of(pool);
  const class_set wanted = classes_in(pool);
  if (every_class) {
    if (!can_hold_every_class(pool, length)) return 0;
    return accepted_entropy(weights, wanted, length);
  }
  double entropy = 0;
  for (double share : weights.entropy) entropy += share;
  return length * entropy;
}

}  // namespace veltrane
