// Stands in for the operating system's random source in the unit tests.
#include "scripted_random.h"

#include <random>
#include <stdexcept>

#include "os/os_random.h"

namespace veltrane_test {

namespace {

std::vector<std::uint32_t>& script() {
  static std::vector<std::uint32_t> values;
  return values;
}

std::size_t& taken() {
  static std::size_t count = 0;
  return count;
}

}  // namespace

// Resetting the position with the new values makes each script start at its first value, whatever
// an earlier one left over.
void script_random(std::vector<std::uint32_t> values) {
  script() = std::move(values);
  taken() = 0;
}

// Cannot wrap below zero, because fill_os_random refuses requests larger than the remainder.
std::size_t scripted_values_left() { return script().size() - taken(); }

std::vector<std::uint32_t> arbitrary_values(std::size_t count, std::uint64_t seed) {
  std::mt19937_64 source(seed);
  std::vector<std::uint32_t> values(count);
  // Keeps bits 17 to 48 of each 64-bit output.
  for (std::uint32_t& value : values) value = static_cast<std::uint32_t>(source() >> 17);
  return values;
}

}  // namespace veltrane_test

namespace veltrane {

void fill_os_random(std::uint32_t* values, std::size_t count) {
  using namespace veltrane_test;
  // Checked before anything is copied, so a refused request takes no values and leaves the buffer
  // untouched.
  if (count > scripted_values_left()) throw std::runtime_error("scripted random values ran out");
  for (std::size_t at = 0; at < count; ++at) values[at] = script()[taken()++];
}

// The script is handed out in the order asked for, one caller at a time.
bool os_random_serves_threads() { return false; }

}  // namespace veltrane
