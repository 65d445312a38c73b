#include "reference_passwords.h"

#include <numeric>
#include <utility>

namespace veltrane_test {

std::vector<std::uint32_t> mt19937_outputs(std::uint32_t seed, std::size_t count) {
  constexpr int n = 624;
  constexpr int m = 397;
  std::vector<std::uint32_t> state(n);
  state[0] = seed;
  for (int k = 1; k < n; ++k) {
    state[k] = 1812433253u * (state[k - 1] ^ (state[k - 1] >> 30)) + static_cast<std::uint32_t>(k);
  }
  std::vector<std::uint32_t> outputs;
  int next = n;
  while (outputs.size() < count) {
    if (next == n) {
      for (int k = 0; k < n; ++k) {
        const std::uint32_t y = (state[k] & 0x80000000u) | (state[(k + 1) % n] & 0x7fffffffu);
        state[k] = state[(k + m) % n] ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
      }
      next = 0;
    }
    std::uint32_t y = state[next++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    outputs.push_back(y);
  }
  return outputs;
}

std::vector<std::string> reference_passwords(const std::string& pool, std::int32_t length,
                                             std::int32_t count,
                                             const std::vector<std::uint32_t>& seeds) {
  const std::uint32_t n = static_cast<std::uint32_t>(pool.size());
  std::vector<std::int32_t> indices(n);
  std::iota(indices.begin(), indices.end(), 0);
  std::size_t next_seed = 0;
  std::vector<std::string> passwords;
  for (std::int32_t p = 0; p < count; ++p) {
    std::string password;
    std::uint32_t pick = 0;
    for (std::int32_t c = 0; c < length; ++c) {
      const std::vector<std::uint32_t> r = mt19937_outputs(seeds.at(next_seed++), n > 0 ? n - 1 : 0);
      for (std::uint32_t k = 0; k + 1 < n; ++k) std::swap(indices[k], indices[k + r[k] % (n - k)]);
      password.push_back(pool[static_cast<std::size_t>(indices[pick])]);
      pick = pick == n - 1 ? 0 : pick + 1;
    }
    passwords.push_back(password);
  }
  return passwords;
}

std::string as_lines(const std::vector<std::string>& passwords) {
  std::string text;
  for (const std::string& password : passwords) text += password + "\n";
  return text;
}

}  // namespace veltrane_test
