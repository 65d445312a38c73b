#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace veltrane_test {

// The values the following calls of fill_os_random deliver, in order. Once
// they run out, fill_os_random fails as a broken random source would.
void script_random(std::vector<std::uint32_t> values);

// How many scripted values have not been taken yet.
std::size_t scripted_values_left();

// `count` arbitrary 32-bit values, the same for the same seed.
std::vector<std::uint32_t> arbitrary_values(std::size_t count, std::uint64_t seed);

}  // namespace veltrane_test
