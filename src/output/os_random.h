#pragma once

#include <cstddef>
#include <cstdint>

namespace veltrane {

// Fills `values` with `count` fresh unsigned 32-bit values from the operating
// system's random source, in the order they are delivered. Throws
// std::runtime_error when the source fails. This is the program's only
// source of randomness; tests link a scripted replacement in its place.
void fill_os_random(std::uint32_t* values, std::size_t count);

}  // namespace veltrane
