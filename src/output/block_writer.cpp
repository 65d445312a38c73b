#include "output/block_writer.h"

#include <algorithm>

namespace veltrane {

namespace {

// A block is at most this many draws times pool positions of work, and
// within these bounds in draws.
constexpr std::uint64_t block_work = std::uint64_t(1) << 21;
constexpr std::size_t largest_block = 1 << 13;
// Below this much work (draws times pool positions) threads cost more than
// they bring. Measured: 100 x 120 characters from 94 positions, just above
// it, take no longer on 15 threads than on one.
constexpr std::uint64_t parallel_work = std::uint64_t(1) << 20;
// Blocks in flight per thread, enough that a worker seldom waits for a free
// one while a block ahead is still being walked or emitted, and the memory
// all blocks in flight may take. Measured on 15 threads, 100 x 100000
// characters, the workers reading: 2 blocks each took a median 1.22 of the
// time of 6, 4 blocks 1.06 (15 pairs, a busy host); with the one reader of
// before, 6 blocks (3 MiB) took 0.87 to 0.90 of the time of 4 (2 MiB).
constexpr std::size_t blocks_per_thread = 6;
constexpr std::size_t blocks_memory = std::size_t(3) << 20;

// The job spread over threads in blocks of `smallest` to `largest` draws:
// enough blocks for every thread to take several, and all blocks in flight
// within blocks_memory, a value per draw and per pool position.
stream_shape spread(std::size_t pool_size, std::uint64_t draws, std::size_t cpus, std::size_t smallest,
                    std::size_t largest) {
  const std::size_t block = static_cast<std::size_t>(std::clamp<std::uint64_t>(draws / (4 * cpus), smallest, largest));
  const std::uint64_t blocks = (draws + block - 1) / block;
  const std::size_t block_bytes = (block + pool_size) * sizeof(std::uint32_t);
  const std::size_t affordable = blocks_memory / (block_bytes * blocks_per_thread);
  const std::size_t threads = static_cast<std::size_t>(std::min<std::uint64_t>({cpus, blocks, affordable}));
  if (threads <= 1) return {1, block, 1};
  return {threads, block, threads * blocks_per_thread};
}

// What a draw weighs in shape_for: the positions it walks, or as_read_weight.
std::size_t weight_of(const line_draws& draws) { return draws.pool_size != 0 ? draws.pool_size : as_read_weight; }

// The job of one round: `count` draws in blocks of `block_draws`, after the
// `first_draw` drawn before it.
block_job job_of(const line_draws& draws, std::uint64_t count, std::size_t block_draws, std::uint64_t first_draw) {
  return {count, draws.per_line, std::max<std::size_t>(block_draws, 1), draws.pool_size, first_draw};
}

// Draws dropped are made up for by as many more, drawn on from where the
// last ones ended, round after round until none is missing; `draw` draws
// one round's job of so many draws after those drawn before it.
template <typename draw_round>
bool draw_rounds(const block_lines& formatter, const draw_round& draw) {
  std::uint64_t drawn = 0;
  for (bool first = true;; first = false) {
    const std::uint64_t missing = formatter.missing();
    if (missing == 0) return true;
    if (!draw(missing, drawn, first)) return false;
    drawn += missing;
  }
}

// Reads, walks and emits one round's blocks on the calling thread.
bool walk_round_here(const block_job& job, const block_lines& formatter, const value_source& source,
                     block_of_draws& block, walk_scratch& scratch) {
  return walk_blocks_here(job, source, block, scratch, formatter.emit);
}

bool stream_alone(const line_draws& draws, stream_shape shape, const block_lines& formatter,
                  const value_source& source) {
  block_of_draws block;
  walk_scratch scratch;
  return draw_rounds(formatter, [&](std::uint64_t missing, std::uint64_t drawn, bool) {
    return walk_round_here(job_of(draws, missing, shape.block_draws, drawn), formatter, source, block, scratch);
  });
}

// The workers move the blocks along, every round on the same threads; the
// calling thread emits them in order. A round must end before the next can
// start, so a smaller round takes smaller blocks, as many for each thread as
// a job of its size; a round too small to gain from threads (the last few of
// many redraws) the calling thread walks itself, sparing it the hand-offs
// between threads.
bool stream_on_threads(const line_draws& draws, stream_shape shape, const block_lines& formatter,
                       const value_source& source) {
  const std::uint64_t first_round = formatter.missing();
  block_pipeline pipeline(job_of(draws, first_round, shape.block_draws, 0), source, shape.threads,
                          shape.blocks_in_flight);
  if (!pipeline.running()) return stream_alone(draws, shape, formatter, source);
  block_of_draws block_here;
  walk_scratch scratch_here;
  return draw_rounds(formatter, [&](std::uint64_t missing, std::uint64_t drawn, bool first) {
    if (!first) {
      const stream_shape round = shape_for(weight_of(draws), missing, shape.threads);
      // A round's first block is walked before any of it is emitted: blocks
      // of a sixteenth of the round's share of each thread keep that short.
      const std::size_t block = static_cast<std::size_t>(std::clamp<std::uint64_t>(
          missing / (16 * shape.threads), smallest_block, std::min(shape.block_draws, round.block_draws)));
      const block_job job = job_of(draws, missing, block, drawn);
      if (round.threads <= 1) return walk_round_here(job, formatter, source, block_here, scratch_here);
      pipeline.follow_with(job);
    }
    while (const block_of_draws* block = pipeline.next_walked()) {
      if (!formatter.emit(*block)) return false;
    }
    return true;
  });
}

}  // namespace

stream_shape shape_for(std::size_t pool_size, std::uint64_t draws, std::size_t cpus) {
  const std::uint64_t positions = std::max<std::size_t>(pool_size, 1);
  const std::size_t block =
      static_cast<std::size_t>(std::clamp<std::uint64_t>(block_work / positions, smallest_block, largest_block));
  const bool small = draws <= (parallel_work - 1) / positions;  // draws * positions < parallel_work
  if (small || cpus <= 1) return {1, block, 1};
  return spread(pool_size, draws, cpus, smallest_block, block);
}

bool spill(line_chunk& chunk, std::size_t ready, std::size_t at_least) {
  if (ready < at_least) return true;
  const bool delivered = chunk.write(chunk.sink, chunk.bytes.data(), ready);
  chunk.bytes.erase(chunk.bytes.begin(), chunk.bytes.begin() + static_cast<std::ptrdiff_t>(ready));
  return delivered;
}

bool write_empty_lines(line_chunk& chunk, std::uint64_t count) {
  for (std::uint64_t line = 0; line < count; ++line) {
    chunk.bytes.push_back('\n');
    if (!spill(chunk, chunk.bytes.size(), output_chunk)) return false;
  }
  return spill(chunk, chunk.bytes.size(), 0);
}

bool stream_blocks(const line_draws& draws, stream_shape shape, const block_lines& formatter,
                   const value_source& source) {
  return shape.threads > 1 ? stream_on_threads(draws, shape, formatter, source)
                           : stream_alone(draws, shape, formatter, source);
}

}  // namespace veltrane
