#pragma once

#include <sys/types.h>

#include <cstddef>

namespace veltrane {

// getrandom(buffer, length, 0), the same kernel generator, run in user space
// through the kernel's vDSO where it offers one (Linux 6.11 and later), which
// takes half the time of the system call. Each thread gets a state of its
// own from the kernel. The system call is used instead for requests under
// 1 KiB, when the vDSO has no such entry, when a state cannot be had, and
// when getrandom() in this process is not the C library's own (a preloaded
// replacement scripting the values, say), so that a replacement still sees
// every request, in order.
// Returns what getrandom() returns: the bytes filled, or -1 with errno set.
ssize_t kernel_getrandom(void* buffer, std::size_t length);

// Whether the getrandom() that calls in this process reach is the C
// library's own, and not one loaded ahead of it. Worked out once.
bool getrandom_is_the_libraries();

}  // namespace veltrane
