#include "output/password_stream.h"

#include <algorithm>
#include <vector>

#include "output/block_workers.h"
#include "output/deliver.h"
#include "output/os_random.h"
#include "shuffle/walk_blocks.h"

namespace veltrane {

namespace {

constexpr std::size_t output_chunk = 1 << 16;
// A block is at most this many characters times pool positions of work, and
// within these bounds in characters.
constexpr std::uint64_t block_work = std::uint64_t(1) << 21;
constexpr std::size_t smallest_block = 1 << 9;
constexpr std::size_t largest_block = 1 << 14;
// Below this much work (characters times pool positions) threads cost more
// than they bring: measured with bench/run and veltrane_writer_paths.
constexpr std::uint64_t parallel_work = std::uint64_t(1) << 20;
// Blocks in flight per thread, and the memory all blocks in flight may take.
constexpr std::size_t blocks_per_thread = 2;
constexpr std::size_t blocks_memory = std::size_t(8) << 20;

// Gathers the password bytes into chunks for deliver, ending each password
// with a line end.
struct password_lines {
  std::ostream& sink;
  std::uint32_t length;
  std::uint32_t column;
  std::string chunk;
};

// Delivers the chunk once it holds `at_least` bytes.
bool spill(password_lines& lines, std::size_t at_least) {
  if (lines.chunk.size() < at_least) return true;
  const bool delivered = deliver(lines.sink, lines.chunk.data(), lines.chunk.size());
  lines.chunk.clear();
  return delivered;
}

// Emits the block's characters from `arrangement` (the pool bytes in the
// order the block starts from), then moves it on to the next block's start.
bool emit_block(password_lines& lines, std::string& arrangement, std::string& scratch,
                const password_block& block) {
  for (const std::uint32_t source : block.sources) {
    lines.chunk.push_back(arrangement[source]);
    if (++lines.column == lines.length) {
      lines.chunk.push_back('\n');
      lines.column = 0;
    }
    if (!spill(lines, output_chunk)) return false;
  }
  for (std::size_t p = 0; p < arrangement.size(); ++p) scratch[p] = arrangement[block.composition[p]];
  arrangement.swap(scratch);
  return true;
}

// The characters still to draw, and where the next one sits in its password.
struct job_cursor {
  std::uint64_t next;
  std::uint64_t characters;
  std::uint32_t length;
  std::size_t block_characters;
};

// Reads the seeds of the next block from the OS random source.
void read_block(password_block& block, job_cursor& job, std::size_t pool_size) {
  const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(job.block_characters, job.characters - job.next));
  block.columns = {job.length, static_cast<std::uint32_t>(job.next % job.length)};
  block.seeds.resize(size);
  block.sources.resize(size);
  block.composition.resize(pool_size);
  fill_os_random(block.seeds.data(), size);
  job.next += size;
}

bool stream_alone(password_lines& lines, const std::string& pool, job_cursor job) {
  std::string arrangement = pool;
  std::string scratch = pool;
  password_block block;
  walk_scratch walk;
  const std::uint32_t size = static_cast<std::uint32_t>(pool.size());
  while (job.next < job.characters) {
    read_block(block, job, pool.size());
    walk_block(block.seeds.data(), block.seeds.size(), size, block.columns, block.sources.data(),
               block.composition.data(), walk);
    if (!emit_block(lines, arrangement, scratch, block)) return false;
  }
  return true;
}

// The calling thread reads the seeds and emits the blocks, in order; the
// workers walk them meanwhile.
bool stream_on_threads(password_lines& lines, const std::string& pool, job_cursor job, std::size_t threads) {
  // Declared before the workers, so that it outlives them.
  std::vector<password_block> ring(threads * blocks_per_thread);
  block_workers workers(threads, static_cast<std::uint32_t>(pool.size()));
  if (workers.threads() == 0) return stream_alone(lines, pool, job);
  std::string arrangement = pool;
  std::string scratch = pool;
  std::size_t oldest = 0;
  std::size_t in_flight = 0;
  for (;;) {
    while (in_flight < ring.size() && job.next < job.characters) {
      password_block& block = ring[(oldest + in_flight) % ring.size()];
      read_block(block, job, pool.size());
      workers.start(block);
      ++in_flight;
    }
    if (in_flight == 0) return true;
    workers.finish(ring[oldest]);
    if (!emit_block(lines, arrangement, scratch, ring[oldest])) return false;
    oldest = (oldest + 1) % ring.size();
    --in_flight;
  }
}

}  // namespace

stream_shape shape_for(std::size_t pool_size, std::uint64_t characters, std::size_t cpus) {
  const std::uint64_t positions = std::max<std::size_t>(pool_size, 1);
  std::size_t block = static_cast<std::size_t>(
      std::clamp<std::uint64_t>(block_work / positions, smallest_block, largest_block));
  const bool small = characters <= (parallel_work - 1) / positions;  // characters * positions < parallel_work
  if (small || cpus <= 1) return {1, block};
  // Enough blocks for every thread to take several, and all blocks in flight
  // within blocks_memory: seeds and sources per character, the composition
  // per pool position.
  block = static_cast<std::size_t>(std::clamp<std::uint64_t>(characters / (4 * cpus), smallest_block, block));
  const std::uint64_t blocks = (characters + block - 1) / block;
  const std::size_t block_bytes = block * 2 * sizeof(std::uint32_t) + pool_size * sizeof(std::uint32_t);
  const std::size_t affordable = std::max<std::size_t>(blocks_memory / (block_bytes * blocks_per_thread), 1);
  const std::size_t threads = static_cast<std::size_t>(std::min<std::uint64_t>({cpus, blocks, affordable}));
  return {threads, block};
}

bool stream_passwords(std::ostream& sink, const std::string& pool, std::int32_t length, std::int32_t count,
                      stream_shape shape) {
  password_lines lines{sink, length > 0 ? static_cast<std::uint32_t>(length) : 0, 0, {}};
  lines.chunk.reserve(output_chunk + 1);
  if (count <= 0) return spill(lines, 0);
  if (length <= 0) {
    for (std::int32_t password = 0; password < count; ++password) {
      lines.chunk.push_back('\n');
      if (!spill(lines, output_chunk)) return false;
    }
    return spill(lines, 0);
  }
  const job_cursor job{0, std::uint64_t(length) * std::uint64_t(count), lines.length,
                       std::max<std::size_t>(shape.block_characters, 1)};
  const bool streamed =
      shape.threads > 1 ? stream_on_threads(lines, pool, job, shape.threads) : stream_alone(lines, pool, job);
  return streamed && spill(lines, 0);
}

}  // namespace veltrane
