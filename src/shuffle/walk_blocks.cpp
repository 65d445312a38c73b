#include "shuffle/walk_blocks.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "shuffle/planned_shuffles.h"
#include "shuffle/shuffle_indices.h"

namespace veltrane {

namespace {

// The planned path splits a block into this many runs of consecutive
// characters and walks them side by side: each exchange waits for the one
// before it in its own run only.
constexpr std::size_t interleaved_runs = 4;

// The pick position of successive characters.
struct pick_cursor {
  std::uint32_t length;
  std::uint32_t size;
  std::uint32_t column;
  std::uint32_t pick;
};

pick_cursor cursor_at(block_columns columns, std::uint32_t size, std::size_t offset) {
  const std::uint32_t column =
      static_cast<std::uint32_t>((std::uint64_t(columns.first_column) + offset) % columns.length);
  return {columns.length, size, column, column % size};
}

void advance(pick_cursor& cursor) {
  if (++cursor.column == cursor.length) {
    cursor.column = 0;
    cursor.pick = 0;
  } else if (++cursor.pick == cursor.size) {
    cursor.pick = 0;
  }
}

// One run of the planned path: its walks not yet made, its arrangement
// (from the identity) and the plan of its next walks.
struct planned_run {
  const std::uint32_t* seeds;
  std::size_t left;
  std::uint8_t* indices;
  std::uint8_t* targets;
  std::size_t planned;
  std::size_t next;
  std::uint32_t* sources;
  pick_cursor cursor;
};

void plan_when_due(planned_run& run, std::uint32_t size) {
  if (run.next < run.planned) return;
  run.planned = std::min(planned_shuffle_batch, run.left);
  plan_shuffles(run.seeds, run.planned, size, run.targets);
  run.next = 0;
}

void record_walk(planned_run& run) {
  *run.sources++ = run.indices[run.cursor.pick];
  advance(run.cursor);
  ++run.seeds;
  --run.left;
  ++run.next;
}

void walk_alone(planned_run& run, std::uint32_t size) {
  while (run.left > 0) {
    plan_when_due(run, size);
    apply_planned_shuffle(run.indices, size, run.targets + run.next);
    record_walk(run);
  }
}

// The next planned walk of every run, their exchanges interleaved step by step.
void walk_together(planned_run (&runs)[interleaved_runs], std::uint32_t size) {
  static_assert(interleaved_runs == 4, "the loop below names four runs");
  std::uint8_t* const a = runs[0].indices;
  std::uint8_t* const b = runs[1].indices;
  std::uint8_t* const c = runs[2].indices;
  std::uint8_t* const d = runs[3].indices;
  const std::uint8_t* ta = runs[0].targets + runs[0].next;
  const std::uint8_t* tb = runs[1].targets + runs[1].next;
  const std::uint8_t* tc = runs[2].targets + runs[2].next;
  const std::uint8_t* td = runs[3].targets + runs[3].next;
  for (std::uint32_t k = 0; k + 1 < size; ++k) {
    std::swap(a[k], a[*ta]);
    std::swap(b[k], b[*tb]);
    std::swap(c[k], c[*tc]);
    std::swap(d[k], d[*td]);
    ta += planned_shuffle_batch;
    tb += planned_shuffle_batch;
    tc += planned_shuffle_batch;
    td += planned_shuffle_batch;
  }
  for (planned_run& run : runs) record_walk(run);
}

// Runs r = 1, 2, ... started from the identity; reads their sources through
// the arrangement the runs before them left, and leaves the block's
// composition in `composition`.
void join_runs(planned_run (&runs)[interleaved_runs], std::uint32_t* const (&run_sources)[interleaved_runs + 1],
               std::uint32_t size, std::uint32_t* composition, std::vector<std::uint32_t>& next) {
  std::copy(runs[0].indices, runs[0].indices + size, composition);
  next.resize(size);
  for (std::size_t r = 1; r < interleaved_runs; ++r) {
    if (run_sources[r] == run_sources[r + 1]) continue;  // no walk: the identity
    for (std::uint32_t* source = run_sources[r]; source != run_sources[r + 1]; ++source) {
      *source = composition[*source];
    }
    for (std::uint32_t p = 0; p < size; ++p) next[p] = composition[runs[r].indices[p]];
    std::copy(next.begin(), next.end(), composition);
  }
}

void walk_planned(const std::uint32_t* seeds, std::size_t count, std::uint32_t size, block_columns columns,
                  std::uint32_t* sources, std::uint32_t* composition, walk_scratch& scratch) {
  const std::size_t plan_size = planned_shuffle_batch * (size - 1);
  scratch.targets.resize(interleaved_runs * plan_size);
  scratch.small_indices.resize(interleaved_runs * size);
  // A block too short for a full plan in every run takes one run: a plan
  // costs nearly as much for a few walks as for a full batch.
  const std::size_t used = count >= interleaved_runs * planned_shuffle_batch ? interleaved_runs : 1;
  planned_run runs[interleaved_runs];
  std::uint32_t* run_sources[interleaved_runs + 1];
  for (std::size_t r = 0; r <= interleaved_runs; ++r) run_sources[r] = sources + count * std::min(r, used) / used;
  for (std::size_t r = 0; r < interleaved_runs; ++r) {
    const std::size_t first = static_cast<std::size_t>(run_sources[r] - sources);
    std::uint8_t* indices = scratch.small_indices.data() + r * size;
    std::iota(indices, indices + size, std::uint8_t(0));
    runs[r] = {seeds + first, static_cast<std::size_t>(run_sources[r + 1] - run_sources[r]), indices,
               scratch.targets.data() + r * plan_size, 0, 0, run_sources[r], cursor_at(columns, size, first)};
  }
  const auto all_left = [&] {
    return std::all_of(std::begin(runs), std::end(runs), [](const planned_run& run) { return run.left > 0; });
  };
  while (all_left()) {
    std::size_t steps = planned_shuffle_batch;
    for (planned_run& run : runs) {
      plan_when_due(run, size);
      steps = std::min(steps, run.planned - run.next);
    }
    for (std::size_t step = 0; step < steps; ++step) walk_together(runs, size);
  }
  for (planned_run& run : runs) walk_alone(run, size);
  join_runs(runs, run_sources, size, composition, scratch.part_composition);
}

void walk_plain(const std::uint32_t* seeds, std::size_t count, std::uint32_t size, block_columns columns,
                std::uint32_t* sources, std::uint32_t* composition, walk_scratch& scratch) {
  scratch.indices.resize(size);
  std::int32_t* const indices = scratch.indices.data();
  std::iota(indices, indices + size, 0);
  pick_cursor cursor = cursor_at(columns, size, 0);
  for (std::size_t j = 0; j < count; ++j) {
    // A single position never moves: no walk to make.
    if (size > 1) shuffle_with_seed(indices, indices + size, seeds[j]);
    sources[j] = static_cast<std::uint32_t>(indices[cursor.pick]);
    advance(cursor);
  }
  std::copy(indices, indices + size, composition);
}

}  // namespace

void walk_block(const std::uint32_t* seeds, std::size_t count, std::uint32_t size, block_columns columns,
                std::uint32_t* sources, std::uint32_t* composition, walk_scratch& scratch) {
  if (size >= 2 && size <= planned_shuffle_size_max) {
    walk_planned(seeds, count, size, columns, sources, composition, scratch);
  } else {
    walk_plain(seeds, count, size, columns, sources, composition, scratch);
  }
}

}  // namespace veltrane
