// Stands in for the OS random source in the fuzz targets: endless and fast,
// the splitmix64 finaliser of a counter.
// The values it handed out are kept until the model takes them.
#include "counter_random.h"

#include <utility>

#include "os/os_random.h"

namespace {

std::vector<std::uint32_t>& handed_out() {
  static std::vector<std::uint32_t> values;
  return values;
}

}  // namespace

namespace veltrane_fuzz {

std::vector<std::uint32_t> take_values_handed_out() { return std::exchange(handed_out(), {}); }

}  // namespace veltrane_fuzz

namespace veltrane {

void fill_os_random(std::uint32_t* values, std::size_t count) {
  static std::uint64_t counter = 0;
  for (std::size_t at = 0; at < count; ++at) {
    std::uint64_t z = (counter += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    values[at] = static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
    handed_out().push_back(values[at]);
  }
}

// One counter, taken in the order asked for: one caller at a time.
bool os_random_serves_threads() { return false; }

}  // namespace veltrane
