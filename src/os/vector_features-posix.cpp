// The header's functions return _Bool, a C type that C++ has only as an
// extension: GCC's <stdbool.h> names it bool for C++, clang's only outside the
// strict standard modes this build uses. The same definition serves both.
#define _Bool bool
#include <sys/platform/x86.h>

#include "os/vector_features.h"

namespace veltrane {

vector_features usable_vector_features() {
  return {CPU_FEATURE_ACTIVE(AVX2), CPU_FEATURE_ACTIVE(AVX512F), CPU_FEATURE_ACTIVE(AVX512BW),
          CPU_FEATURE_ACTIVE(AVX512_VBMI)};
}

}  // namespace veltrane
