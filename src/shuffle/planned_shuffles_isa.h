#pragma once
// The planner and the walks that plan as they go, built for one instruction
// set each; planned_shuffles.cpp picks one.

#include <cstdint>

#include "shuffle/planned_shuffles.h"

namespace veltrane {

struct planner_entry {
  void (*finish)(plan_progress& plan);
  void (*walk_four)(std::uint8_t* ranges, const std::uint8_t* targets, std::uint32_t size, plan_progress& plan,
                    std::uint32_t plan_steps);
};

planner_entry planner_sse2();
planner_entry planner_avx2();
planner_entry planner_avx512();
planner_entry planner_avx512vbmi();

}  // namespace veltrane
