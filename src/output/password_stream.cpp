#include "output/password_stream.h"

#include <algorithm>
#include <vector>

#include "console/console_streams.h"
#include "output/block_pipeline.h"
#include "shuffle/walk_blocks.h"

namespace veltrane {

namespace {

constexpr std::size_t output_chunk = 1 << 16;
// A block is at most this many characters times pool positions of work, and
// within these bounds in characters.
constexpr std::uint64_t block_work = std::uint64_t(1) << 21;
constexpr std::size_t smallest_block = 1 << 9;
constexpr std::size_t largest_block = 1 << 13;
// Below this much work (characters times pool positions) threads cost more
// than they bring. Measured: 100 x 120 characters from 94 positions, just
// above it, take no longer on 15 threads than on one.
constexpr std::uint64_t parallel_work = std::uint64_t(1) << 20;
// Blocks in flight per thread, enough that the reader seldom waits for a free
// one while a block ahead is still being walked, and the memory all blocks in
// flight may take. Measured on 15 threads, 100 x 100000 characters: 6 blocks
// each (3 MiB) took 0.87 to 0.90 of the time of 4 (2 MiB), and 8 (4 MiB)
// about as long as 6.
constexpr std::size_t blocks_per_thread = 6;
constexpr std::size_t blocks_memory = std::size_t(3) << 20;

// Gathers the password bytes into chunks for write_data, ending each password
// with a line end.
struct password_lines {
  std::ostream& sink;
  std::uint32_t length;
  std::uint32_t column;
  std::vector<char> chunk;
};

// Delivers the chunk once it holds `at_least` bytes.
bool spill(password_lines& lines, std::size_t at_least) {
  if (lines.chunk.size() < at_least) return true;
  const bool delivered = write_data(lines.sink, lines.chunk.data(), lines.chunk.size());
  lines.chunk.clear();
  return delivered;
}

// Emits the block's characters from `arrangement` (the pool bytes in the
// order the block starts from), then moves it on to the next block's start.
bool emit_block(password_lines& lines, std::string& arrangement, std::string& scratch,
                const password_block& block) {
  const std::uint32_t* source = block.values.data();
  const std::uint32_t* const end = source + block.values.size();
  while (source != end) {
    // The rest of the block or of the password, whichever ends first.
    const std::size_t piece = std::min<std::size_t>(end - source, lines.length - lines.column);
    const std::size_t at = lines.chunk.size();
    lines.chunk.resize(at + piece);
    char* const out = lines.chunk.data() + at;
    for (std::size_t i = 0; i < piece; ++i) out[i] = arrangement[source[i]];
    source += piece;
    lines.column += static_cast<std::uint32_t>(piece);
    if (lines.column == lines.length) {
      lines.chunk.push_back('\n');
      lines.column = 0;
    }
    if (!spill(lines, output_chunk)) return false;
  }
  for (std::size_t p = 0; p < arrangement.size(); ++p) scratch[p] = arrangement[block.composition[p]];
  arrangement.swap(scratch);
  return true;
}

bool stream_alone(password_lines& lines, const std::string& pool, const block_job& job) {
  std::string arrangement = pool;
  std::string scratch = pool;
  password_block block;
  walk_scratch scratch_walk;
  const std::uint64_t blocks = block_count(job);
  for (std::uint64_t index = 0; index < blocks; ++index) {
    read_block(block, job, index);
    walk(block, job.pool_size, scratch_walk);
    if (!emit_block(lines, arrangement, scratch, block)) return false;
  }
  return true;
}

// A reader thread and the workers move the blocks along; the calling thread
// emits them in order.
bool stream_on_threads(password_lines& lines, const std::string& pool, const block_job& job,
                       stream_shape shape) {
  block_pipeline pipeline(job, shape.threads, shape.blocks_in_flight);
  if (!pipeline.running()) return stream_alone(lines, pool, job);
  std::string arrangement = pool;
  std::string scratch = pool;
  while (const password_block* block = pipeline.next_walked()) {
    if (!emit_block(lines, arrangement, scratch, *block)) return false;
  }
  return true;
}

}  // namespace

stream_shape shape_for(std::size_t pool_size, std::uint64_t characters, std::size_t cpus) {
  const std::uint64_t positions = std::max<std::size_t>(pool_size, 1);
  std::size_t block = static_cast<std::size_t>(
      std::clamp<std::uint64_t>(block_work / positions, smallest_block, largest_block));
  const bool small = characters <= (parallel_work - 1) / positions;  // characters * positions < parallel_work
  if (small || cpus <= 1) return {1, block, 1};
  // Enough blocks for every thread to take several, and all blocks in flight
  // within blocks_memory: a value per character and per pool position.
  block = static_cast<std::size_t>(std::clamp<std::uint64_t>(characters / (4 * cpus), smallest_block, block));
  const std::uint64_t blocks = (characters + block - 1) / block;
  const std::size_t block_bytes = (block + pool_size) * sizeof(std::uint32_t);
  const std::size_t affordable = blocks_memory / (block_bytes * blocks_per_thread);
  const std::size_t threads = static_cast<std::size_t>(std::min<std::uint64_t>({cpus, blocks, affordable}));
  if (threads <= 1) return {1, block, 1};
  return {threads, block, threads * blocks_per_thread};
}

bool stream_passwords(std::ostream& sink, const std::string& pool, std::int32_t length, std::int32_t count,
                      stream_shape shape) {
  password_lines lines{sink, length > 0 ? static_cast<std::uint32_t>(length) : 0, 0, {}};
  lines.chunk.reserve(output_chunk + largest_block + 1);
  if (count <= 0) return spill(lines, 0);
  if (length <= 0) {
    for (std::int32_t password = 0; password < count; ++password) {
      lines.chunk.push_back('\n');
      if (!spill(lines, output_chunk)) return false;
    }
    return spill(lines, 0);
  }
  const block_job job{std::uint64_t(length) * std::uint64_t(count), lines.length,
                      std::max<std::size_t>(shape.block_characters, 1), static_cast<std::uint32_t>(pool.size())};
  const bool streamed =
      shape.threads > 1 ? stream_on_threads(lines, pool, job, shape) : stream_alone(lines, pool, job);
  return streamed && spill(lines, 0);
}

}  // namespace veltrane
