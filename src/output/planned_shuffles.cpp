/*
 * Splits a seeded shuffle in two: plan_shuffles works out the swap targets for a batch of seeds at
 * once, and apply_planned_shuffle later performs one shuffle's swaps on bytes. Each plan takes
 * size - 1 bytes, laid end to end in seed order.
 */
#include "output/planned_shuffles.h"

#include <array>
#include <utility>

#include "output/exact_remainder.h"
#include "output/mt19937_lanes.h"

namespace veltrane {

namespace {

static_assert(planned_shuffle_batch == mt19937_lane_count, "one generator lane per shuffle");
static_assert(planned_shuffle_size_max == mt19937_lane_outputs_max + 1, "a walk takes size - 1 outputs");
static_assert(planned_shuffle_size_max <= 256, "targets are stored as bytes");

// remainder_constant(d) for every divisor a walk can meet.
constexpr std::array<std::uint64_t, planned_shuffle_size_max + 1> remainder_constants() {
  // Entry 0 stays zero, as no walk divides by 0.
  std::array<std::uint64_t, planned_shuffle_size_max + 1> constants{};
  for (std::uint32_t d = 1; d <= planned_shuffle_size_max; ++d) constants[d] = remainder_constant(d);
  return constants;
}

constexpr std::array<std::uint64_t, planned_shuffle_size_max + 1> divisor_constants = remainder_constants();

}  // namespace

// `size` must be from 1 to planned_shuffle_size_max, since 0 would wrap `steps`; `seed_count` is
// at most the lane count.
void plan_shuffles(const std::uint32_t* seeds, std::size_t seed_count, std::uint32_t size,
                   std::uint8_t* targets) {
  const std::uint32_t steps = size - 1;
  std::uint32_t outputs[mt19937_lane_outputs_max * mt19937_lane_count];
  mt19937_lane_outputs(seeds, seed_count, steps, outputs);
  for (std::uint32_t k = 0; k < steps; ++k) {
    const std::uint32_t d = size - k;
    const std::uint64_t constant = divisor_constants[d];
    for (std::size_t s = 0; s < seed_count; ++s) {
      // Rows keep the full lane width even for fewer seeds.
      const std::uint32_t r = outputs[k * mt19937_lane_count + s];
      // The target lies between k and size - 1: with size 5, k 2 and r 10, d is 3 and the target 2
      // + 1 = 3.
      targets[s * steps + k] = static_cast<std::uint8_t>(k + exact_remainder(r, d, constant));
    }
  }
}

// Order matters, as each swap works on the last one's result: "abcd" with targets 2, 2, 3 becomes
// "cbad", "cabd", then "cadb".
void apply_planned_shuffle(char* first, std::uint32_t size, const std::uint8_t* targets) {
  for (std::uint32_t k = 0; k + 1 < size; ++k) std::swap(first[k], first[targets[k]]);
}

}  // namespace veltrane
