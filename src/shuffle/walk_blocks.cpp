#include "shuffle/walk_blocks.h"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <utility>

#include "shuffle/planned_shuffles.h"
#include "shuffle/shuffle_indices.h"
#include "shuffle/wide_walk.h"

namespace veltrane {

namespace {

// The planned path splits a block into this many runs of consecutive
// characters and walks them side by side: each exchange waits for the one
// before it in its own run only.
constexpr std::size_t interleaved_runs = 4;

// The pick position of successive characters.
struct pick_cursor {
  std::uint32_t per_line;
  std::uint32_t size;
  std::uint32_t column;
  std::uint32_t pick;
};

pick_cursor cursor_at(block_columns columns, std::uint32_t size, std::size_t offset) {
  const std::uint32_t column =
      static_cast<std::uint32_t>((std::uint64_t(columns.first_column) + offset) % columns.per_line);
  return {columns.per_line, size, column, column % size};
}

void advance(pick_cursor& cursor) {
  if (++cursor.column == cursor.per_line) {
    cursor.column = 0;
    cursor.pick = 0;
  } else if (++cursor.pick == cursor.size) {
    cursor.pick = 0;
  }
}

// One run of the planned path: its walks not yet made, its arrangement (from
// the identity), the plan it walks and the one worked out for its next walks.
struct planned_run {
  const std::uint32_t* seeds;
  std::size_t left;
  std::uint8_t* indices;
  std::uint8_t* targets;
  std::uint8_t* spare;
  std::size_t planned;   // walks in `targets`
  std::size_t next;      // the next of them
  std::size_t prepared;  // walks in `spare` once its plan is complete, or 0
  std::uint32_t* sources;
  pick_cursor cursor;
};

typedef planned_run run_set[interleaved_runs];

// The plan worked out between exchanges: which run's next walks, and how many.
struct plan_job {
  static constexpr std::size_t none = interleaved_runs;
  std::size_t run = none;
  std::size_t walks = 0;
};

void complete_job(run_set& runs, plan_job& job, plan_progress& plan) {
  if (job.run == plan_job::none) return;
  finish_plan(plan);
  runs[job.run].prepared = job.walks;
  job.run = plan_job::none;
}

// Makes sure run r has a planned walk in hand: the plan worked out for it
// ahead, or one worked out now. Either way the run's two plans change
// places, so that runs that walk in step keep their plans in one set.
void take_plan(run_set& runs, std::size_t r, plan_job& job, plan_progress& plan, std::uint32_t size) {
  planned_run& run = runs[r];
  if (run.next < run.planned) return;
  // The plan in progress is either this run's or stands in the way of one made now.
  complete_job(runs, job, plan);
  if (run.prepared == 0) {
    run.prepared = std::min(planned_shuffle_batch, run.left);
    plan_shuffles(run.seeds, run.prepared, size, run.spare, plan);
  }
  std::swap(run.targets, run.spare);
  run.planned = run.prepared;
  run.prepared = 0;
  run.next = 0;
}

// Starts working out the next plan of the first run that has walks beyond
// the plan it walks and no next plan yet.
void start_job(run_set& runs, plan_job& job, plan_progress& plan, std::uint32_t size) {
  for (std::size_t r = 0; r < interleaved_runs; ++r) {
    planned_run& run = runs[r];
    const std::size_t in_hand = run.planned - run.next;
    if (run.prepared > 0 || run.left <= in_hand) continue;
    job.run = r;
    job.walks = std::min(planned_shuffle_batch, run.left - in_hand);
    begin_plan(plan, run.seeds + in_hand, job.walks, size, run.spare);
    return;
  }
}

void record_walk(planned_run& run) {
  *run.sources++ = run.indices[run.cursor.pick];
  advance(run.cursor);
  ++run.seeds;
  --run.left;
  ++run.next;
}

void walk_alone(run_set& runs, std::size_t r, plan_job& job, plan_progress& plan, std::uint32_t size) {
  planned_run& run = runs[r];
  while (run.left > 0) {
    take_plan(runs, r, job, plan, size);
    apply_planned_shuffle(run.indices, size, run.targets + run.next);
    record_walk(run);
  }
}

// The next planned walk of every run, their exchanges interleaved step by
// step, with the plan in progress worked on between them.
void walk_together(run_set& runs, std::uint32_t size, plan_job& job, plan_progress& plan) {
  if (job.run == plan_job::none) start_job(runs, job, plan, size);
  // The runs walk in step, so their arrangements and their plans lie at
  // fixed distances from the first run's.
  for (std::size_t r = 1; r < interleaved_runs; ++r) {
    assert(runs[r].indices == runs[0].indices + r * planned_range_stride);
    assert(runs[r].targets == runs[0].targets + r * planned_plan_stride && runs[r].next == runs[0].next);
  }
  walk_four_planning(runs[0].indices, runs[0].targets + runs[0].next, size, plan);
  if (job.run != plan_job::none && plan_done(plan)) {
    runs[job.run].prepared = job.walks;
    job.run = plan_job::none;
  }
  for (planned_run& run : runs) record_walk(run);
}

// Runs r = 1, 2, ... started from the identity; reads their sources through
// the arrangement the runs before them left, and leaves the block's
// composition in `composition`.
void join_runs(run_set& runs, std::uint32_t* const (&run_sources)[interleaved_runs + 1], std::uint32_t size,
               std::uint32_t* composition, wiped_vector<std::uint32_t>& next) {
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
  static_assert(interleaved_runs == 4, "walk_four_planning walks four runs");
  if (!scratch.plans) scratch.plans.reset(new std::uint8_t[2 * interleaved_runs * planned_plan_stride]);
  scratch.small_indices.resize(interleaved_runs * planned_range_stride);
  // A block too short for a full plan in every run takes one run: a plan
  // costs nearly as much for a few walks as for a full batch.
  const std::size_t used = count >= interleaved_runs * planned_shuffle_batch ? interleaved_runs : 1;
  scratch.plan_runs_written = std::max(scratch.plan_runs_written, used);
  scratch.plan_bytes_written = std::max(scratch.plan_bytes_written, std::size_t(size - 1) * planned_shuffle_batch);
  run_set runs;
  std::uint32_t* run_sources[interleaved_runs + 1];
  for (std::size_t r = 0; r <= interleaved_runs; ++r) run_sources[r] = sources + count * std::min(r, used) / used;
  for (std::size_t r = 0; r < interleaved_runs; ++r) {
    const std::size_t first = static_cast<std::size_t>(run_sources[r] - sources);
    std::uint8_t* indices = scratch.small_indices.data() + r * planned_range_stride;
    std::iota(indices, indices + size, std::uint8_t(0));
    std::uint8_t* const plans = scratch.plans.get() + r * planned_plan_stride;
    runs[r] = {seeds + first,
               static_cast<std::size_t>(run_sources[r + 1] - run_sources[r]),
               indices,
               plans,
               plans + interleaved_runs * planned_plan_stride,
               0,
               0,
               0,
               run_sources[r],
               cursor_at(columns, size, first)};
  }
  const auto all_left = [&] {
    return std::all_of(std::begin(runs), std::end(runs), [](const planned_run& run) { return run.left > 0; });
  };
  plan_job job;
  plan_progress& plan = scratch.plan;
  while (all_left()) {
    std::size_t steps = planned_shuffle_batch;
    for (std::size_t r = 0; r < interleaved_runs; ++r) {
      take_plan(runs, r, job, plan, size);
      steps = std::min(steps, runs[r].planned - runs[r].next);
    }
    for (std::size_t step = 0; step < steps; ++step) walk_together(runs, size, job, plan);
  }
  complete_job(runs, job, plan);
  for (std::size_t r = 0; r < interleaved_runs; ++r) walk_alone(runs, r, job, plan, size);
  join_runs(runs, run_sources, size, composition, scratch.part_composition);
}

void walk_plain(const std::uint32_t* seeds, std::size_t count, std::uint32_t size, block_columns columns,
                std::uint32_t* sources, std::uint32_t* composition, walk_scratch& scratch) {
  scratch.indices.resize(size);
  std::int32_t* const indices = scratch.indices.data();
  std::iota(indices, indices + size, 0);
  pick_cursor cursor = cursor_at(columns, size, 0);
  const bool wide = size >= 2 && size <= wide_walk_size_max;
  if (wide) prepare_wide_walk(scratch.reciprocals, size);
  for (std::size_t j = 0; j < count; ++j) {
    // A single position never moves: no walk to make.
    if (wide) {
      wide_walk(indices, size, seeds[j], scratch.reciprocals);
    } else if (size > 1) {
      shuffle_with_seed(indices, indices + size, seeds[j]);
    }
    sources[j] = static_cast<std::uint32_t>(indices[cursor.pick]);
    advance(cursor);
  }
  std::copy(indices, indices + size, composition);
}

}  // namespace

walk_scratch::~walk_scratch() {
  if (!plans) return;
  for (std::size_t r = 0; r < plan_runs_written; ++r) {
    wipe_memory(plans.get() + r * planned_plan_stride, plan_bytes_written);
    wipe_memory(plans.get() + (interleaved_runs + r) * planned_plan_stride, plan_bytes_written);
  }
}

void walk_block(const std::uint32_t* seeds, std::size_t count, std::uint32_t size, block_columns columns,
                std::uint32_t* sources, std::uint32_t* composition, walk_scratch& scratch) {
  if (size >= 2 && size <= planned_shuffle_size_max) {
    walk_planned(seeds, count, size, columns, sources, composition, scratch);
  } else {
    walk_plain(seeds, count, size, columns, sources, composition, scratch);
  }
}

}  // namespace veltrane
