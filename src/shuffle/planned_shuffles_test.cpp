#include "shuffle/planned_shuffles.h"

#include <gtest/gtest.h>

#include <numeric>
#include <utility>
#include <random>
#include <string>
#include <vector>

#include "shuffle/exact_remainder.h"
#include "shuffle/planned_shuffles_isa.h"
#include "shuffle/shuffle_indices.h"

namespace veltrane {
namespace {

// Runs `walks` successive walks over one range both ways, the planned one on
// bytes standing for the indices, and compares the ranges after every walk.
void expect_same_walks(std::uint32_t size, std::size_t walks, std::mt19937& arbitrary) {
  std::vector<std::int32_t> indices(size);
  std::iota(indices.begin(), indices.end(), 0);
  std::vector<std::uint8_t> bytes(size);
  std::iota(bytes.begin(), bytes.end(), std::uint8_t(0));
  std::vector<std::uint8_t> targets(planned_shuffle_batch * (size - 1));
  std::size_t done = 0;
  while (done < walks) {
    // Short plans as well as full ones: the writer plans fewer at a batch end.
    const std::size_t batch = std::min<std::size_t>(1 + arbitrary() % planned_shuffle_batch, walks - done);
    std::vector<std::uint32_t> seeds(batch);
    for (std::uint32_t& seed : seeds) seed = static_cast<std::uint32_t>(arbitrary());
    if (done == 0) seeds[0] = 0xffffffffu;
    plan_shuffles(seeds.data(), batch, size, targets.data());
    for (std::size_t s = 0; s < batch; ++s, ++done) {
      shuffle_with_seed(indices.data(), indices.data() + size, seeds[s]);
      apply_planned_shuffle(bytes.data(), size, targets.data() + s);
      for (std::uint32_t at = 0; at < size; ++at) {
        ASSERT_EQ(bytes[at], indices[at])
            << "size " << size << ", walk " << done << ", seed " << seeds[s] << ", position " << at;
      }
    }
  }
}

typedef void planner(const std::uint32_t*, std::size_t, std::uint32_t, const std::uint32_t*,
                     const std::uint32_t*, std::uint8_t*);

// plan_shuffles picks one of these by the processor; each is checked here
// where the processor can run it.
std::vector<std::pair<const char*, planner*>> runnable_planners() {
  std::vector<std::pair<const char*, planner*>> planners = {{"sse2", plan_shuffles_sse2}};
  if (__builtin_cpu_supports("avx2")) planners.emplace_back("avx2", plan_shuffles_avx2);
  if (__builtin_cpu_supports("avx512f")) planners.emplace_back("avx512", plan_shuffles_avx512);
  return planners;
}

TEST(planned_shuffles, exchange_with_k_plus_the_generator_output_mod_the_rest) {
  std::vector<std::uint32_t> folds(planned_shuffle_size_max + 1), fractions(planned_shuffle_size_max + 1);
  for (std::uint32_t d = 2; d <= planned_shuffle_size_max; ++d) {
    folds[d] = fold_factor(d);
    fractions[d] = fraction_factor(d);
  }
  std::mt19937 arbitrary(8u);
  for (const auto& named : runnable_planners()) {
    for (const std::uint32_t size : {2u, 3u, 62u, 94u, 200u, 227u, 228u}) {
      for (std::size_t seed_count = 1; seed_count <= planned_shuffle_batch; ++seed_count) {
        std::vector<std::uint32_t> seeds = {0u, 0xffffffffu, 5489u, 1u, 0x80000000u};
        seeds.resize(seed_count);
        for (std::size_t at = 5; at < seed_count; ++at) seeds[at] = static_cast<std::uint32_t>(arbitrary());
        std::vector<std::uint8_t> targets(planned_shuffle_batch * (size - 1), 0xee);
        named.second(seeds.data(), seed_count, size, folds.data(), fractions.data(), targets.data());
        for (std::size_t s = 0; s < seed_count; ++s) {
          std::mt19937 engine(seeds[s]);
          for (std::uint32_t k = 0; k + 1 < size; ++k) {
            const std::uint32_t r = static_cast<std::uint32_t>(engine());
            ASSERT_EQ(targets[k * planned_shuffle_batch + s], k + r % (size - k))
                << named.first << ": size " << size << ", seed " << seeds[s] << ", step " << k;
          }
        }
      }
    }
  }
}

TEST(planned_shuffles, walk_exactly_as_shuffle_with_seed_for_every_planned_size) {
  std::mt19937 arbitrary(31337u);
  for (std::uint32_t size = 2; size <= planned_shuffle_size_max; ++size) expect_same_walks(size, 40, arbitrary);
}

TEST(planned_shuffles, stay_exact_over_long_runs_of_the_common_pool_sizes) {
  std::mt19937 arbitrary(2718u);
  for (const std::uint32_t size : {62u, 63u, 78u, 93u, 94u, 200u, 227u, 228u}) expect_same_walks(size, 3000, arbitrary);
}

}  // namespace
}  // namespace veltrane
