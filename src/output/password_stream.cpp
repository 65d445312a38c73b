#include "output/password_stream.h"

#include <algorithm>
#include <array>
#include <vector>

#include "console/console_streams.h"
#include "os/secret_memory.h"
#include "output/block_pipeline.h"
#include "policy/char_classes.h"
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
// with a line end, and holds the arrangement of the pool the next character
// reads from. Under class rules a password is held back until it holds as
// many of each class as they ask, and dropped when it ends short; the next
// password is then drawn as any next password would be.
struct password_lines {
  std::ostream& sink;
  std::uint32_t length;
  std::uint32_t column;
  wiped_vector<char> chunk;
  wiped_string arrangement;
  wiped_string scratch;
  class_rules rules;                    // what each password must hold
  std::int64_t deficit;                 // the characters the current password still lacks
  std::array<std::int32_t, 4> held;     // its characters of each class so far
  std::array<std::uint8_t, 256> place;  // the place of each byte's class
  std::size_t password_start;           // where the current password begins in the chunk
  std::uint64_t accepted;               // passwords emitted
};

// Delivers what the chunk holds once that is `at_least` bytes, all but a
// password still held back.
bool spill(password_lines& lines, std::size_t at_least) {
  const std::size_t ready = lines.deficit == 0 ? lines.chunk.size() : lines.password_start;
  if (ready < at_least) return true;
  const bool delivered = write_data(lines.sink, lines.chunk.data(), ready);
  lines.chunk.erase(lines.chunk.begin(), lines.chunk.begin() + static_cast<std::ptrdiff_t>(ready));
  lines.password_start = lines.password_start > ready ? lines.password_start - ready : 0;
  return delivered;
}

// Notes the classes of the characters just added at `from`.
void note_classes(password_lines& lines, std::size_t from) {
  const char* const end = lines.chunk.data() + lines.chunk.size();
  for (const char* at = lines.chunk.data() + from; at != end && lines.deficit != 0; ++at) {
    const int c = lines.place[static_cast<unsigned char>(*at)];
    if (lines.held[c]++ < lines.rules.at_least[c]) --lines.deficit;
  }
}

// Ends the current password: keeps it, or drops it when it falls short.
void end_password(password_lines& lines) {
  if (lines.deficit == 0) {
    lines.chunk.push_back('\n');
    ++lines.accepted;
  } else {
    lines.chunk.resize(lines.password_start);
  }
  lines.column = 0;
  lines.password_start = lines.chunk.size();
  lines.deficit = rules_length(lines.rules);
  lines.held = {};
}

// Emits the block's characters from the arrangement (the pool bytes in the
// order the block starts from), then moves it on to the next block's start.
bool emit_block(password_lines& lines, const password_block& block) {
  const std::uint32_t* source = block.values.data();
  const std::uint32_t* const end = source + block.values.size();
  const char* const arrangement = lines.arrangement.data();
  while (source != end) {
    // The rest of the block or of the password, whichever ends first.
    const std::size_t piece = std::min<std::size_t>(end - source, lines.length - lines.column);
    const std::size_t at = lines.chunk.size();
    lines.chunk.resize(at + piece);
    char* const out = lines.chunk.data() + at;
    for (std::size_t i = 0; i < piece; ++i) out[i] = arrangement[source[i]];
    if (lines.deficit != 0) note_classes(lines, at);
    source += piece;
    lines.column += static_cast<std::uint32_t>(piece);
    if (lines.column == lines.length) end_password(lines);
    if (!spill(lines, output_chunk)) return false;
  }
  for (std::size_t p = 0; p < lines.arrangement.size(); ++p) lines.scratch[p] = arrangement[block.composition[p]];
  lines.arrangement.swap(lines.scratch);
  return true;
}

// The job of drawing `passwords` more passwords.
block_job job_of(const password_lines& lines, std::uint64_t passwords, std::size_t block_characters,
                 std::uint32_t pool_size) {
  return {std::uint64_t(lines.length) * passwords, lines.length, std::max<std::size_t>(block_characters, 1), pool_size};
}

// Passwords dropped for a missing class are made up for by as many more,
// drawn on from where the last ones ended, round after round until `count`
// have come; `draw` draws one round's job.
template <typename draw_round>
bool draw_rounds(password_lines& lines, std::uint64_t count, const draw_round& draw) {
  for (bool first = true; lines.accepted < count; first = false) {
    if (!draw(count - lines.accepted, first)) return false;
  }
  return true;
}

// Reads, walks and emits one round's blocks on the calling thread.
bool walk_round_here(password_lines& lines, std::uint32_t pool_size, std::uint64_t passwords,
                     std::size_t block_characters, password_block& block, walk_scratch& scratch) {
  return walk_blocks_here(job_of(lines, passwords, block_characters, pool_size), block, scratch,
                          [&](const password_block& walked) { return emit_block(lines, walked); });
}

bool stream_alone(password_lines& lines, std::uint32_t pool_size, std::uint64_t count, stream_shape shape) {
  password_block block;
  walk_scratch scratch_walk;
  return draw_rounds(lines, count, [&](std::uint64_t passwords, bool) {
    return walk_round_here(lines, pool_size, passwords, shape.block_characters, block, scratch_walk);
  });
}

// A reader thread and the workers move the blocks along, every round on the
// same threads; the calling thread emits them in order. A round must end
// before the next can start, so a smaller round takes smaller blocks, as
// many for each thread as a job of its size; a round too small to gain from
// threads (the last few of many redraws) the calling thread walks itself,
// sparing it the hand-offs between threads.
bool stream_on_threads(password_lines& lines, std::uint32_t pool_size, std::uint64_t count, stream_shape shape) {
  block_pipeline pipeline(job_of(lines, count, shape.block_characters, pool_size), shape.threads,
                          shape.blocks_in_flight);
  if (!pipeline.running()) return stream_alone(lines, pool_size, count, shape);
  password_block block_here;
  walk_scratch scratch_here;
  return draw_rounds(lines, count, [&](std::uint64_t passwords, bool first) {
    if (!first) {
      const std::uint64_t characters = std::uint64_t(lines.length) * passwords;
      const stream_shape round = shape_for(pool_size, characters, shape.threads);
      // A round's first block is walked before any of it is emitted: blocks
      // of a sixteenth of the round's share of each thread keep that short.
      const std::size_t block = static_cast<std::size_t>(std::clamp<std::uint64_t>(
          characters / (16 * shape.threads), smallest_block, std::min(shape.block_characters, round.block_characters)));
      if (round.threads <= 1) return walk_round_here(lines, pool_size, passwords, block, block_here, scratch_here);
      pipeline.follow_with(job_of(lines, passwords, block, pool_size));
    }
    while (const password_block* block = pipeline.next_walked()) {
      if (!emit_block(lines, *block)) return false;
    }
    return true;
  });
}

}  // namespace

stream_shape shape_for(std::size_t pool_size, std::uint64_t characters, std::size_t cpus) {
  const std::uint64_t positions = std::max<std::size_t>(pool_size, 1);
  std::size_t block =
      static_cast<std::size_t>(std::clamp<std::uint64_t>(block_work / positions, smallest_block, largest_block));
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
                      stream_shape shape, const class_rules& rules) {
  const wiped_string arrangement(pool.begin(), pool.end());
  password_lines lines{sink,        length > 0 ? static_cast<std::uint32_t>(length) : 0,
                       0,           {},
                       arrangement, arrangement,
                       rules,       rules_length(rules),
                       {},          {},
                       0,           0};
  for (int byte = 0; byte < 256 && lines.deficit != 0; ++byte) {
    lines.place[byte] = static_cast<std::uint8_t>(place_of(class_of(static_cast<char>(byte))));
  }
  // Rules that no password of this length can meet give none.
  if (count <= 0 || !can_meet(pool, length, rules)) return spill(lines, 0);
  if (length <= 0) {
    for (std::int32_t password = 0; password < count; ++password) {
      lines.chunk.push_back('\n');
      if (!spill(lines, output_chunk)) return false;
    }
    return spill(lines, 0);
  }
  const std::uint32_t pool_size = static_cast<std::uint32_t>(pool.size());
  const bool streamed = shape.threads > 1 ? stream_on_threads(lines, pool_size, std::uint64_t(count), shape)
                                          : stream_alone(lines, pool_size, std::uint64_t(count), shape);
  return streamed && spill(lines, 0);
}

}  // namespace veltrane
