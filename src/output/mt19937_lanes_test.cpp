/*
 * Compares the generators run side by side with two references, a helper and std::mt19937, for
 * several output counts and every number of seeds from 1 to the lane count. A second test fills
 * the buffer with a marker value to show that nothing is stored beyond the outputs asked for.
 */
#include "output/mt19937_lanes.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "reference_passwords.h"

namespace veltrane {
namespace {

TEST(mt19937_lane_outputs, gives_each_lane_the_outputs_of_its_own_seed) {
  std::mt19937 arbitrary(99u);
  const std::size_t output_counts[] = {1, 2, 61, 93, 200, 226, 227};
  for (const std::size_t output_count : output_counts) {
    for (std::size_t seed_count = 1; seed_count <= mt19937_lane_count; ++seed_count) {
      std::vector<std::uint32_t> seeds = {0u, 0xffffffffu, 5489u, 1u, 0x80000000u, 0x7fffffffu};
      seeds.resize(seed_count);
      // resize has cut the six fixed seeds to seed_count or padded them with zeros; the padding is
      // replaced here, so 8 seeds end in two arbitrary ones, while 3 seeds keep just the first
      // three.
      for (std::size_t at = 6; at < seed_count; ++at) seeds[at] = static_cast<std::uint32_t>(arbitrary());
      std::vector<std::uint32_t> outputs(mt19937_lane_outputs_max * mt19937_lane_count);
      mt19937_lane_outputs(seeds.data(), seed_count, output_count, outputs.data());
      for (std::size_t lane = 0; lane < seed_count; ++lane) {
        const std::vector<std::uint32_t> expected = veltrane_test::mt19937_outputs(seeds[lane], output_count);
        std::mt19937 engine(seeds[lane]);
        for (std::size_t k = 0; k < output_count; ++k) {
          const std::uint32_t got = outputs[k * mt19937_lane_count + lane];
          ASSERT_EQ(got, expected[k]) << "seed " << seeds[lane] << ", output " << k;
          // engine() advances by one on each pass, so it stays in step with k.
          ASSERT_EQ(got, engine()) << "seed " << seeds[lane] << ", output " << k;
        }
      }
    }
  }
}

TEST(mt19937_lane_outputs, leaves_the_outputs_past_output_count_alone) {
  const std::uint32_t seeds[mt19937_lane_count] = {1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<std::uint32_t> outputs(mt19937_lane_outputs_max * mt19937_lane_count, 0xabababab);
  mt19937_lane_outputs(seeds, mt19937_lane_count, 93, outputs.data());
  // Outputs lie in rows of 8 lanes, so 93 of them fill indexes 0 to 743 and the marker must
  // survive from 744 on.
  for (std::size_t at = 93 * mt19937_lane_count; at < outputs.size(); ++at) ASSERT_EQ(outputs[at], 0xababababu);
  mt19937_lane_outputs(seeds, mt19937_lane_count, 0, outputs.data() + 93 * mt19937_lane_count);
  for (std::size_t at = 93 * mt19937_lane_count; at < outputs.size(); ++at) ASSERT_EQ(outputs[at], 0xababababu);
}

}  // namespace
}  // namespace veltrane
