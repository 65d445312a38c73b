#include "output/planned_shuffles.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "output/shuffle_indices.h"

namespace veltrane {
namespace {

// Runs `walks` successive walks over one range both ways, the planned one on
// bytes standing for the indices, and compares the ranges after every walk.
void expect_same_walks(std::uint32_t size, std::size_t walks, std::mt19937& arbitrary) {
  std::vector<std::int32_t> indices(size);
  std::iota(indices.begin(), indices.end(), 0);
  std::string bytes(size, '\0');
  for (std::uint32_t at = 0; at < size; ++at) bytes[at] = static_cast<char>(at);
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
      apply_planned_shuffle(&bytes[0], size, targets.data() + s * (size - 1));
      for (std::uint32_t at = 0; at < size; ++at) {
        ASSERT_EQ(static_cast<std::uint8_t>(bytes[at]), indices[at])
            << "size " << size << ", walk " << done << ", seed " << seeds[s] << ", position " << at;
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
