#pragma once

#include <cstddef>

namespace veltrane {

// The number of processors this process may run on (its affinity, so that
// taskset and container limits count), at least 1.
std::size_t usable_cpus();

}  // namespace veltrane
