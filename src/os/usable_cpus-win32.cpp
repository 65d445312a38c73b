/*
 * Counts the set bits of the process's affinity mask: a mask of binary 1011 gives 3.
 */
#include <windows.h>

#include "os/usable_cpus.h"

namespace veltrane {

std::size_t usable_cpus() {
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  // A failed call or an empty mask still gives the promised minimum.
  if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system) || process == 0) return 1;
  return static_cast<std::size_t>(__builtin_popcountll(static_cast<unsigned long long>(process)));
}

}  // namespace veltrane
