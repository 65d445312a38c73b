/*
 * Checks that planned shuffles make the same exchanges as shuffle_with_seed and std::mt19937. The
 * tests cover three stages in turn: choosing a planner from the processor's features, the targets
 * that each runnable planner writes, and the arrangements left by walking those plans. A plan
 * holds one row of planned_shuffle_batch bytes per exchange and one column per seed, so the walk
 * of seed s starts at targets + s. The arbitrary values come from generators with fixed seeds, so
 * a failure repeats from run to run.
 */
#include "shuffle/planned_shuffles.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "os/vector_features.h"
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
  // An index fits a byte only for sizes up to 256; beyond that the values would wrap and no longer
  // match the 32-bit indices.
  std::iota(bytes.begin(), bytes.end(), std::uint8_t(0));
  // The last position has nothing left to exchange with, hence size - 1 rows: 93 for a pool of 94.
  std::vector<std::uint8_t> targets(planned_shuffle_batch * (size - 1));
  plan_progress plan;
  std::size_t done = 0;
  while (done < walks) {
    // Short plans as well as full ones: the writer plans fewer at a batch end.
    const std::size_t batch = std::min<std::size_t>(1 + arbitrary() % planned_shuffle_batch, walks - done);
    std::vector<std::uint32_t> seeds(batch);
    for (std::uint32_t& seed : seeds) seed = static_cast<std::uint32_t>(arbitrary());
    // Puts the largest 32-bit seed in the first walk of every size.
    if (done == 0) seeds[0] = 0xffffffffu;
    plan_shuffles(seeds.data(), batch, size, targets.data(), plan);
    // Neither range is reset between walks, so each walk starts from the arrangement the one
    // before it left, across plans too.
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

// An aggregate with a base: the braces below give the planner's entry first, then the name that
// failure messages print.
struct planner : planner_entry {
  const char* name;
};

// finish_plan and walk_four_planning pick one of these by the processor;
// each is checked here where the processor can run it.
std::vector<planner> runnable_planners() {
  const vector_features usable = usable_vector_features();
  std::vector<planner> planners = {{planner_sse2(), "sse2"}};
  if (usable.avx2) planners.push_back({planner_avx2(), "avx2"});
  // VBMI counts only on top of both F and BW, the same nesting the planner_for cases below expect.
  if (usable.avx512f && usable.avx512bw) {
    planners.push_back({planner_avx512(), "avx512"});
    if (usable.avx512vbmi) planners.push_back({planner_avx512vbmi(), "avx512vbmi"});
  }
  return planners;
}

// Lets a failed comparison print the planner's name instead of a raw enum value.
std::string name_of(planner_kind kind) {
  switch (kind) {
    case planner_kind::sse2:
      return "sse2";
    case planner_kind::avx2:
      return "avx2";
    case planner_kind::avx512:
      return "avx512";
    case planner_kind::avx512vbmi:
      return "avx512vbmi";
  }
  return "unknown";
}

TEST(planner_for, takes_the_fastest_planner_the_processor_can_run) {
  const struct {
    // Filled by position as AVX2, AVX-512F, BW, VBMI: {true, true, false, true} is the row that
    // lacks BW only.
    vector_features usable;
    planner_kind expected;
    const char* processor;
  } cases[] = {
      {{false, false, false, false}, planner_kind::sse2, "SSE2 alone, as every x86-64 processor"},
      {{true, false, false, false}, planner_kind::avx2, "AVX2"},
      {{true, true, false, false}, planner_kind::avx2, "AVX-512F without BW"},
      {{true, true, false, true}, planner_kind::avx2, "AVX-512F and VBMI without BW"},
      {{true, false, true, true}, planner_kind::avx2, "AVX-512BW and VBMI without F"},
      {{true, true, true, false}, planner_kind::avx512, "AVX-512F and BW without VBMI"},
      {{true, true, true, true}, planner_kind::avx512vbmi, "AVX2, AVX-512F, BW and VBMI"},
      {{false, false, false, true}, planner_kind::sse2, "VBMI alone"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(name_of(planner_for(c.usable)), name_of(c.expected)) << c.processor;
  }
}

TEST(planner_for, reads_the_sets_from_their_own_bits_of_cpuid_leaf_7) {
  // EBX bit 5 AVX2, bit 16 AVX512F, bit 30 AVX512BW; ECX bit 1 AVX512_VBMI.
  const std::uint32_t avx2 = 1u << 5, avx512f = 1u << 16, avx512bw = 1u << 30, vbmi = 1u << 1;
  // The third row sets the VBMI bit but not BW, so it must still fall back to AVX2.
  const struct {
    std::uint32_t ebx;
    std::uint32_t ecx;
    planner_kind expected;
  } cases[] = {{0, 0, planner_kind::sse2},
               {avx2, 0, planner_kind::avx2},
               {avx2 | avx512f, vbmi, planner_kind::avx2},
               {avx2 | avx512f | avx512bw, 0, planner_kind::avx512},
               {avx2 | avx512f | avx512bw, vbmi, planner_kind::avx512vbmi}};
  for (const auto& c : cases) {
    EXPECT_EQ(name_of(planner_for(features_of_leaf7(c.ebx, c.ecx))), name_of(c.expected))
        << "EBX " << std::hex << c.ebx << ", ECX " << c.ecx;
  }
}

// Row k, column s must hold output k of a generator seeded with seeds[s], reduced mod size - k.
// For size 3 that is the first output mod 3 and the second mod 2.
TEST(planned_shuffles, target_the_generator_output_mod_the_rest) {
  plan_progress plan;
  std::mt19937 arbitrary(8u);
  for (const auto& named : runnable_planners()) {
    // Size 228 uses 227 outputs, which is exactly the stretch of a new generator state that mixes
    // in only words not yet replaced.
    for (const std::uint32_t size : {2u, 3u, 62u, 94u, 200u, 227u, 228u}) {
      for (std::size_t seed_count = 1; seed_count <= planned_shuffle_batch; ++seed_count) {
        std::vector<std::uint32_t> seeds = {0u, 0xffffffffu, 5489u, 1u, 0x80000000u};
        // Cuts the five fixed seeds short for small counts, and appends zeros for larger ones,
        // which the loop below replaces from place 5 on.
        seeds.resize(seed_count);
        for (std::size_t at = 5; at < seed_count; ++at) seeds[at] = static_cast<std::uint32_t>(arbitrary());
        // The filler 0xee is 238, above any valid target for these sizes (at most 227), so a
        // target left unwritten cannot pass.
        std::vector<std::uint8_t> targets(planned_shuffle_batch * (size - 1), 0xee);
        begin_plan(plan, seeds.data(), seed_count, size, targets.data());
        // Called through the entry itself, so that each runnable planner is tested and not just
        // the one picked for this processor.
        named.finish(plan);
        for (std::size_t s = 0; s < seed_count; ++s) {
          std::mt19937 engine(seeds[s]);
          for (std::uint32_t k = 0; k + 1 < size; ++k) {
            const std::uint32_t r = static_cast<std::uint32_t>(engine());
            ASSERT_EQ(targets[k * planned_shuffle_batch + s], r % (size - k))
                << named.name << ": size " << size << ", seed " << seeds[s] << ", step " << k;
          }
        }
      }
    }
  }
}

// Four ranges walked together while a fifth plan is worked out between the
// exchanges: each range as if walked alone, and the plan as if worked out at
// once, whichever step of it the walks start from.
TEST(planned_shuffles, walking_four_while_planning_changes_neither) {
  std::mt19937 arbitrary(1201u);
  const auto arbitrary_seeds = [&](std::size_t count) {
    std::vector<std::uint32_t> seeds(count);
    for (std::uint32_t& seed : seeds) seed = static_cast<std::uint32_t>(arbitrary());
    return seeds;
  };
  for (const planner& named : runnable_planners()) {
    for (const std::uint32_t size : {2u, 3u, 62u, 94u, 228u}) {
      std::vector<std::uint8_t> walked_plans(4 * planned_plan_stride);
      plan_progress scratch;
      for (std::size_t r = 0; r < 4; ++r) {
        // The temporary vector of seeds lives until the end of this full expression, so its data
        // stays valid throughout the call.
        plan_shuffles(arbitrary_seeds(planned_shuffle_batch).data(), planned_shuffle_batch, size,
                      &walked_plans[r * planned_plan_stride], scratch);
      }
      const std::vector<std::uint32_t> seeds = arbitrary_seeds(1 + arbitrary() % planned_shuffle_batch);
      const std::size_t plan_size = planned_shuffle_batch * (size - 1);
      // Both start from the same filler, so columns beyond the seed count compare equal unless one
      // way of planning writes them differently.
      std::vector<std::uint8_t> expected_plan(plan_size, 0xee), plan_in_pieces(plan_size, 0xee);
      plan_shuffles(seeds.data(), seeds.size(), size, expected_plan.data(), scratch);
      plan_progress plan;
      begin_plan(plan, seeds.data(), seeds.size(), size, plan_in_pieces.data());
      // Part of the plan done beforehand, so that the walks take it up midway.
      const std::uint32_t whole = plan.last;
      // Lowering the end makes finish stop early; restoring it afterwards leaves the rest of the
      // plan to the walks. The draw runs from 0 to whole - 1.
      plan.last = arbitrary() % whole;
      named.finish(plan);
      plan.last = whole;

      std::vector<std::uint8_t> together(4 * planned_range_stride), alone(4 * planned_range_stride);
      for (std::size_t at = 0; at < together.size(); ++at) {
        // Each range starts as 0 .. size - 1, and the pattern repeats through the padding up to
        // the stride. Comparing the whole vectors therefore also shows a walk that changes bytes
        // past its range.
        together[at] = alone[at] = static_cast<std::uint8_t>(at % planned_range_stride % size);
      }
      for (std::size_t walk = 0; walk < planned_shuffle_batch; ++walk) {
        // One, two or three plan steps per exchange step.
        named.walk_four(together.data(), &walked_plans[walk], size, plan, 1 + walk % 3);
        for (std::size_t r = 0; r < 4; ++r) {
          apply_planned_shuffle(&alone[r * planned_range_stride], size, &walked_plans[r * planned_plan_stride + walk]);
        }
        ASSERT_EQ(together, alone) << named.name << ": size " << size << ", walk " << walk;
      }
      // The walks may not have reached the end of the plan, so whatever is left is worked out
      // before the comparison.
      named.finish(plan);
      EXPECT_EQ(plan_in_pieces, expected_plan) << named.name << ": size " << size;
    }
  }
}

// Starts at 2 because a single position has no exchange and its plan would have no rows.
TEST(planned_shuffles, walk_exactly_as_shuffle_with_seed_for_every_planned_size) {
  std::mt19937 arbitrary(31337u);
  for (std::uint32_t size = 2; size <= planned_shuffle_size_max; ++size) expect_same_walks(size, 40, arbitrary);
}

// As the arrangement carries over, one wrong exchange in 3000 walks shows at once, at the walk
// that made it.
TEST(planned_shuffles, stay_exact_over_long_runs_of_the_common_pool_sizes) {
  std::mt19937 arbitrary(2718u);
  for (const std::uint32_t size : {62u, 63u, 78u, 93u, 94u, 200u, 227u, 228u}) expect_same_walks(size, 3000, arbitrary);
}

}  // namespace
}  // namespace veltrane
