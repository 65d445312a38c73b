// The planner for processors with AVX-512F, AVX-512BW and AVX512_VBMI; the build compiles this file for it.
#include "shuffle/planned_shuffles_isa.h"
#include "shuffle/planned_shuffles_kernel.h"

namespace veltrane {

planner_entry planner_avx512vbmi() {
  typedef std::uint32_t words __attribute__((vector_size(64)));
  return {finish_plan_with<words>, walk_four_planning_with<words>};
}

}  // namespace veltrane
