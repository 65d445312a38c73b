#include "shuffle/walk_blocks.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "reference_passwords.h"

namespace veltrane {
namespace {

struct expected_block {
  std::vector<std::uint32_t> sources;
  std::vector<std::uint32_t> composition;
};

// Walk after walk from the identity, with the generator's published
// definition: what each character reads and where every position ends.
expected_block walk_step_by_step(const std::vector<std::uint32_t>& seeds, std::uint32_t size, block_columns columns) {
  std::vector<std::uint32_t> indices(size);
  std::iota(indices.begin(), indices.end(), 0u);
  expected_block expected;
  std::uint64_t column = columns.first_column;
  for (const std::uint32_t seed : seeds) {
    const std::vector<std::uint32_t> r = veltrane_test::mt19937_outputs(seed, size - 1);
    for (std::uint32_t k = 0; k + 1 < size; ++k) std::swap(indices[k], indices[k + r[k] % (size - k)]);
    expected.sources.push_back(indices[(column % columns.per_line) % size]);
    ++column;
  }
  expected.composition = indices;
  return expected;
}

TEST(walk_block, reads_and_composes_as_the_walks_one_by_one) {
  const struct {
    std::uint32_t size;
    std::size_t count;
    block_columns columns;
  } cases[] = {
      {1, 9, {4, 1}},
      {2, 7, {3, 2}},
      {3, 40, {5, 0}},
      {62, 1, {100, 61}},
      {62, 130, {100, 0}},
      {62, 300, {63, 62}},
      {94, 3, {12, 11}},
      {94, 129, {94, 93}},
      {94, 517, {200, 150}},
      {95, 260, {7, 3}},
      {228, 200, {300, 227}},
      {228, 33, {228, 0}},
      {229, 40, {300, 228}},
      {316, 30, {316, 315}},
      {316, 25, {50, 10}},
      // Word lists: walks over more than one state of the generator, up to
      // the largest wide walk, and one beyond it.
      {624, 9, {6, 0}},
      {625, 9, {6, 5}},
      {626, 9, {6, 5}},
      {1249, 7, {3, 1}},
      {2048, 20, {6, 2}},
      {7776, 13, {6, 0}},
      {16384, 3, {2, 1}},
      {16385, 2, {2, 0}},
      // Several rounds of four runs, the plans of each round's next walks
      // worked out between its exchanges, for a small pool too.
      {3, 1000, {5, 2}},
      {62, 2000, {100, 37}},
      {94, 8192, {100, 0}},
  };
  std::mt19937 arbitrary(44u);
  walk_scratch scratch;  // reused across sizes, as a worker does
  for (const auto& c : cases) {
    std::vector<std::uint32_t> seeds(c.count);
    for (std::uint32_t& seed : seeds) seed = static_cast<std::uint32_t>(arbitrary());
    std::vector<std::uint32_t> sources(c.count, 0xdead), composition(c.size, 0xdead);
    walk_block(seeds.data(), seeds.size(), c.size, c.columns, sources.data(), composition.data(), scratch);
    const expected_block expected = walk_step_by_step(seeds, c.size, c.columns);
    EXPECT_EQ(sources, expected.sources) << "size " << c.size << ", " << c.count << " characters";
    EXPECT_EQ(composition, expected.composition) << "size " << c.size << ", " << c.count << " characters";

    // The writer keeps one value per character: the seed, then its source.
    std::vector<std::uint32_t> in_place = seeds;
    walk_block(in_place.data(), in_place.size(), c.size, c.columns, in_place.data(), composition.data(), scratch);
    EXPECT_EQ(in_place, expected.sources) << "in place: size " << c.size << ", " << c.count << " characters";
  }
}

}  // namespace
}  // namespace veltrane
