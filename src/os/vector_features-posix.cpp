#include <sys/platform/x86.h>

#include "os/vector_features.h"

namespace veltrane {

vector_features usable_vector_features() {
  return {CPU_FEATURE_ACTIVE(AVX2), CPU_FEATURE_ACTIVE(AVX512F), CPU_FEATURE_ACTIVE(AVX512BW),
          CPU_FEATURE_ACTIVE(AVX512_VBMI)};
}

}  // namespace veltrane
