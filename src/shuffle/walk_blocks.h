#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "os/secret_memory.h"
#include "shuffle/planned_shuffles.h"

namespace veltrane {

// Exchanging elements moves positions whatever the elements are, so a run of
// walks acts on the index vector as one permutation that depends on their
// seeds alone. walk_block carries out the walks of a block of consecutive
// characters from the identity, on any thread, and keeps two things:
//
//   sources[j]      the position of the block's starting arrangement whose
//                   element character j reads, after its own walk;
//   composition[p]  the position of the starting arrangement whose element
//                   sits at p once the block's last walk is done.
//
// Whoever holds the starting arrangement A then reads character j as
// A[sources[j]], and the next block starts from A read through composition:
// A'[p] = A[composition[p]]. That is the whole serial part: one lookup per
// character and one composition of n entries per block.

// Where the block's characters are read: each password has `per_line` (>= 1)
// characters, the first of the block being character `first_column` of its
// password. The pick position is the column modulo the pool size.
struct block_columns {
  std::uint32_t per_line;
  std::uint32_t first_column;
};

// What one thread reuses from block to block. All but the reciprocals tell
// of the walks made, and are wiped when freed.
struct walk_scratch {
  walk_scratch() = default;
  walk_scratch(const walk_scratch&) = delete;
  walk_scratch& operator=(const walk_scratch&) = delete;
  // Wipes the plans written (only those: the pages of the others were never touched).
  ~walk_scratch();

  // Two sets of plans, each with one for every run, planned_plan_stride
  // apart; left uninitialised, as every plan is written before it is read.
  std::unique_ptr<std::uint8_t[]> plans;
  // The runs whose plans were written, and the bytes of each.
  std::size_t plan_runs_written = 0;
  std::size_t plan_bytes_written = 0;
  plan_progress plan;
  wiped_vector<std::uint8_t> small_indices;
  wiped_vector<std::int32_t> indices;
  std::vector<std::uint64_t> reciprocals;  // the wide walk's, for the last pool size
  wiped_vector<std::uint32_t> part_composition;
};

// Walks the `count` characters seeded by seeds[0 .. count) over a pool of
// `size` >= 1 positions, in order, and fills sources[0 .. count) and
// composition[0 .. size). sources may be seeds itself: each seed is read
// before its character's source is written. Pools of up to
// planned_shuffle_size_max positions take the planned walks, several runs of
// the block interleaved so that their exchanges overlap, and the plans of
// their next walks worked out between the exchanges; larger pools take the
// wide walk (wide_walk.h), and pools beyond it shuffle_with_seed.
void walk_block(const std::uint32_t* seeds, std::size_t count, std::uint32_t size, block_columns columns,
                std::uint32_t* sources, std::uint32_t* composition, walk_scratch& scratch);

}  // namespace veltrane
