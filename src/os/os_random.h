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

// Whether fill_os_random may be called on several threads at once, each call
// getting values as fresh as it would alone. True of the operating system's
// source; false where the values come in the order they are asked for and
// that order is meant: a getrandom() loaded ahead of the C library's (as the
// end-to-end tests preload one that scripts the values), and the tests' own
// scripted sources. Worked out once, on the first call.
bool os_random_serves_threads();

}  // namespace veltrane
