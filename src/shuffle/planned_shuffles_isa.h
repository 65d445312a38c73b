#pragma once
// The planner and the walks that plan as they go, built for one instruction
// set each; planned_shuffles.cpp picks one.

#include <cstdint>

#include "os/vector_features.h"
#include "shuffle/planned_shuffles.h"

namespace veltrane {

struct planner_entry {
  void (*finish)(plan_progress& plan);
  void (*walk_four)(std::uint8_t* ranges, const std::uint8_t* targets, std::uint32_t size, plan_progress& plan,
                    std::uint32_t plan_steps);
};

// The instruction set a planner is built for.
enum class planner_kind { sse2, avx2, avx512, avx512vbmi };

// The fastest planner that the sets `usable` allow; SSE2 every x86-64
// processor has.
planner_kind planner_for(const vector_features& usable);

planner_entry planner_sse2();
planner_entry planner_avx2();
planner_entry planner_avx512();
planner_entry planner_avx512vbmi();

}  // namespace veltrane
