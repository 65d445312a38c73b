#pragma once

#include <cstdint>
#include <vector>

namespace veltrane_fuzz {

// The values the stand-in for the OS random source handed out since the
// last call, in order; the call forgets them.
std::vector<std::uint32_t> take_values_handed_out();

}  // namespace veltrane_fuzz
