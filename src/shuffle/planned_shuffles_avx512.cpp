// The planner for processors with AVX-512F and AVX-512BW; the build compiles this file for it.
#include <immintrin.h>

#include <cstdint>

#include "shuffle/planned_shuffles_isa.h"

namespace veltrane {
namespace {

typedef std::uint32_t words __attribute__((vector_size(64)));

// pmaddwd itself, declared before the kernel so that its remainder finds it.
inline words multiply_add_halves(words halves, std::uint32_t factors) {
  const __m512i pairs = reinterpret_cast<__m512i>(halves);
  return reinterpret_cast<words>(_mm512_madd_epi16(pairs, _mm512_set1_epi32(static_cast<int>(factors))));
}

}  // namespace
}  // namespace veltrane

#include "shuffle/planned_shuffles_kernel.h"

namespace veltrane {

planner_entry planner_avx512() { return {finish_plan_with<words>, walk_four_planning_with<words>}; }

}  // namespace veltrane
