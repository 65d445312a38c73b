// The header's functions return _Bool, a C type that C++ has only as an
// extension: GCC's <stdbool.h> names it bool for C++, clang's only outside the
// strict standard modes this build uses. The same definition serves both.
#define _Bool bool
#include <sys/platform/x86.h>

#include "os/vector_features.h"

namespace veltrane {

vector_features usable_vector_features() {
  // The C library's record of leaf 7 as the program may use it: a set whose
  // registers the operating system does not keep has its bit cleared.
  const cpuid_feature* const leaf7 = __x86_get_cpuid_feature_leaf(CPUID_INDEX_7);
  return features_of_leaf7(leaf7->active_array[cpuid_register_index_ebx],
                           leaf7->active_array[cpuid_register_index_ecx]);
}

}  // namespace veltrane
