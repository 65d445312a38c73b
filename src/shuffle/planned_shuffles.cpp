/*
 * Prepares and carries out batches of seeded shuffles, leaving the vector work to a planner picked
 * once for the processor. begin_plan loads the seeds into a plan_progress; then finish_plan
 * computes the remaining targets in one go, or walk_four_planning advances them while it exchanges
 * elements by other plans. Both continue from the plan's stored position, so a partly advanced
 * plan can still be finished.
 */
#include "shuffle/planned_shuffles.h"

#include <algorithm>

#include "os/vector_features.h"
#include "shuffle/planned_shuffles_isa.h"

namespace veltrane {

namespace {

// The generator's state words a plan reaches: its outputs 0 .. size - 2 read
// words up to 396 + size - 1.
constexpr std::uint32_t last_word(std::uint32_t size) { return 396 + size - 1; }

planner_entry planner_for_processor() {
  switch (planner_for(usable_vector_features())) {
    case planner_kind::avx512vbmi:
      return planner_avx512vbmi();
    case planner_kind::avx512:
      return planner_avx512();
    case planner_kind::avx2:
      return planner_avx2();
    case planner_kind::sse2:
      break;
  }
  return planner_sse2();
}

// Chosen once: the walks ask for it every few hundred exchanges.
const planner_entry& chosen_planner() {
  static const planner_entry chosen = planner_for_processor();
  return chosen;
}

// Plan steps per exchange step, so that four plans of last_word(size) steps
// each fit within a batch of walks of size - 1 exchange steps.
std::uint32_t plan_steps_per_exchange(std::uint32_t size) {
  const std::uint32_t exchange_steps = static_cast<std::uint32_t>(planned_shuffle_batch) * (size - 1);
  // Rounds up; size must be at least 2, or the divisor is zero. For size 228, 2492 plan steps over
  // 7264 exchange steps give 1; for size 2, 1588 over 32 give 50.
  return (4 * last_word(size) + exchange_steps - 1) / exchange_steps;
}

}  // namespace

planner_kind planner_for(const vector_features& usable) {
  if (usable.avx512f && usable.avx512bw) return usable.avx512vbmi ? planner_kind::avx512vbmi : planner_kind::avx512;
  if (usable.avx2) return planner_kind::avx2;
  return planner_kind::sse2;
}

void begin_plan(plan_progress& plan, const std::uint32_t* seeds, std::size_t seed_count, std::uint32_t size,
                std::uint8_t* targets) {
  const std::size_t lanes = std::min(seed_count, planned_shuffle_batch);
  // Lanes without a seed are planned as if seeded with 0, so targets needs room for the whole
  // batch even when there are fewer seeds.
  std::fill(std::begin(plan.words), std::end(plan.words), 0u);
  std::copy(seeds, seeds + lanes, plan.words);
  plan.head.resize(std::size_t(size - 1) * planned_shuffle_batch);
  plan.size = size;
  // Word 0 is the seed itself, already in place.
  plan.position = 1;
  plan.last = last_word(size);
  plan.steps_per_exchange = plan_steps_per_exchange(size);
  plan.targets = targets;
}

void finish_plan(plan_progress& plan) { chosen_planner().finish(plan); }

void plan_shuffles(const std::uint32_t* seeds, std::size_t seed_count, std::uint32_t size, std::uint8_t* targets,
                   plan_progress& plan) {
  begin_plan(plan, seeds, seed_count, size, targets);
  finish_plan(plan);
}

void apply_planned_shuffle(std::uint8_t* first, std::uint32_t size, const std::uint8_t* targets) {
#pragma GCC unroll 4
  // Each step reads one lane's column of the plan. With distances 2 then 1, the range a b c
  // becomes c b a, then c a b.
  for (std::uint8_t* at = first; at + 1 < first + size; ++at, targets += planned_shuffle_batch) {
    const std::uint8_t distance = *targets;
    const std::uint8_t kept = at[0];
    at[0] = at[distance];
    at[distance] = kept;
  }
}

// The plans read through targets must be complete and must not overlap plan.targets, which is
// written meanwhile. If the plan ends early, the remaining exchanges go on without it.
void walk_four_planning(std::uint8_t* ranges, const std::uint8_t* targets, std::uint32_t size, plan_progress& plan) {
  chosen_planner().walk_four(ranges, targets, size, plan, plan.steps_per_exchange);
}

}  // namespace veltrane
