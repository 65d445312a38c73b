/*
 * Asks the compiler's runtime support about each set, in the order vector_features declares its
 * fields.
 */
#include "os/vector_features.h"

namespace veltrane {

vector_features usable_vector_features() {
  return {__builtin_cpu_supports("avx2") != 0, __builtin_cpu_supports("avx512f") != 0,
          __builtin_cpu_supports("avx512bw") != 0, __builtin_cpu_supports("avx512vbmi") != 0};
}

}  // namespace veltrane
