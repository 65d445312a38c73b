#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace veltrane {

// What fill_os_random throws when the operating system gives no values. The
// writer turns it into the user's message.
struct random_source_failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Fills `values` with `count` fresh unsigned 32-bit values from the operating
// system's random source, in the order they are delivered. Throws
// random_source_failure when the source fails. This is the program's only
// source of randomness; tests link a scripted replacement in its place.
void fill_os_random(std::uint32_t* values, std::size_t count);

}  // namespace veltrane
