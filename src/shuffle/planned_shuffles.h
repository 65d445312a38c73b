#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "os/secret_memory.h"

namespace veltrane {

// The fast form of shuffle_with_seed for ranges of up to this many elements.
inline constexpr std::size_t planned_shuffle_size_max = 228;

// The most shuffles one plan works out.
inline constexpr std::size_t planned_shuffle_batch = 32;

// A plan of up to planned_shuffle_batch walks over a range of size
// 2 <= size <= planned_shuffle_size_max: element k is exchanged with element
// k + targets[k * planned_shuffle_batch + s] in the walk seeded by seeds[s],
// as shuffle_with_seed makes it. targets holds (size - 1) *
// planned_shuffle_batch bytes. The generators of the walks run side by side
// in vector lanes (SSE2, AVX2, or AVX-512F and BW with or without VBMI, as
// the processor has them).
//
// A plan is worked out one generator state word at a time, so that its work
// can be spread between the exchanges of other walks. plan_progress is where
// it stands.
struct plan_progress {
  // The state word of each lane last worked out.
  alignas(64) std::uint32_t words[planned_shuffle_batch] = {};
  // What state words k and k + 1 of each lane give to output k, kept for
  // k = 0 .. size - 2 until word 397 + k comes: row k for every lane.
  wiped_vector<std::uint32_t> head;
  std::uint32_t size = 0;
  // The next state word to work out, and the last one the plan needs.
  std::uint32_t position = 1;
  std::uint32_t last = 0;
  // How many state words walk_four_planning works out per exchange step.
  std::uint32_t steps_per_exchange = 1;
  std::uint8_t* targets = nullptr;

  plan_progress() = default;
  plan_progress(const plan_progress&) = delete;
  plan_progress& operator=(const plan_progress&) = delete;
  // The lanes' state words tell the seeds; they go with the plan.
  ~plan_progress() { wipe_object(words); }
};

// Starts the plan of the walks seeded by seeds[0 .. seed_count), seed_count
// <= planned_shuffle_batch, writing into targets.
void begin_plan(plan_progress& plan, const std::uint32_t* seeds, std::size_t seed_count, std::uint32_t size,
                std::uint8_t* targets);

inline bool plan_done(const plan_progress& plan) { return plan.position > plan.last; }

// Works out the rest of the plan.
void finish_plan(plan_progress& plan);

// The whole plan at once.
void plan_shuffles(const std::uint32_t* seeds, std::size_t seed_count, std::uint32_t size, std::uint8_t* targets,
                   plan_progress& plan);

// Carries out one planned walk on [first, first + size): exchanges element k
// with element k + targets[k * planned_shuffle_batch] for k = 0 .. size - 2, in
// that order (pass targets + s for the walk of seeds[s]).
void apply_planned_shuffle(std::uint8_t* first, std::uint32_t size, const std::uint8_t* targets);

// The distances between the four ranges walk_four_planning walks and
// between their plans.
inline constexpr std::size_t planned_range_stride = 256;
inline constexpr std::size_t planned_plan_stride = planned_shuffle_batch * 256;

// Carries out one planned walk on each of four ranges of `size` elements,
// ranges + r * planned_range_stride for r = 0 .. 3, by the plans at targets +
// r * planned_plan_stride, their exchanges interleaved step by step (each
// waits for the one before in its own range only). Meanwhile it works on
// `plan`, a plan over the same size, for which the exchanges leave the vector
// units free; enough of it per step that four plans take no more steps than a
// batch of walks.
void walk_four_planning(std::uint8_t* ranges, const std::uint8_t* targets, std::uint32_t size, plan_progress& plan);

}  // namespace veltrane
