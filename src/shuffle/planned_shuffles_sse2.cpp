// The planner for processors with SSE2; the build compiles this file for it.
#include <emmintrin.h>

#include <cstdint>

#include "shuffle/planned_shuffles_isa.h"

namespace veltrane {
namespace {

typedef std::uint32_t words __attribute__((vector_size(16)));

// pmaddwd itself, declared before the kernel so that its remainder finds it.
inline words multiply_add_halves(words halves, std::uint32_t factors) {
  const __m128i pairs = reinterpret_cast<__m128i>(halves);
  return reinterpret_cast<words>(_mm_madd_epi16(pairs, _mm_set1_epi32(static_cast<int>(factors))));
}

}  // namespace
}  // namespace veltrane

#include "shuffle/planned_shuffles_kernel.h"

namespace veltrane {

planner_entry planner_sse2() { return {finish_plan_with<words>, walk_four_planning_with<words>}; }

}  // namespace veltrane
