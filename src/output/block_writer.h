#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>

#include "os/secret_memory.h"
#include "output/block_pipeline.h"

namespace veltrane {

// What the password and passphrase writers share: how a job is split into
// blocks and threads, the chunks their lines reach the sink in, the carrying
// of an arrangement from block to block, and the walking of the blocks on
// the calling thread or on the pipeline's threads.

// How the writer splits a job: the threads that walk blocks (1: the calling
// thread reads, walks and emits them itself), the draws (random values) of
// a block and how many blocks may be in flight at a time with more than one
// thread.
struct stream_shape {
  std::size_t threads;
  std::size_t block_draws;
  std::size_t blocks_in_flight;
};

// The fewest draws a block is cut to when a job is spread over threads.
constexpr std::size_t smallest_block = 1 << 9;

// The shape of a job of `draws` draws, each walking `pool_size` positions,
// with `cpus` processors: one thread for a job too small to gain from more,
// never more threads than blocks, and the blocks in flight within a fixed
// memory bound.
stream_shape shape_for(std::size_t pool_size, std::uint64_t draws, std::size_t cpus);

// What a draw whose value is handed on as read weighs in shape_for, in the
// pool positions a walk would take as long for: the reading of its value.
constexpr std::size_t as_read_weight = 8;

// The bytes of lines on their way to the sink, handed on `output_chunk`
// bytes or more at a time through `write` (write_data or write_utf8_data).
// Wiped when freed, as is all that tells the secrets.
struct line_chunk {
  std::ostream& sink;
  bool (*write)(std::ostream& sink, const char* bytes, std::size_t size);
  wiped_vector<char> bytes = {};
};

constexpr std::size_t output_chunk = 1 << 16;

// Hands the chunk's first `ready` bytes to the sink once they are
// `at_least` or more, and drops them from the chunk; false when the write
// fails.
bool spill(line_chunk& chunk, std::size_t ready, std::size_t at_least);

// Writes `count` empty lines through the chunk, then all it holds.
bool write_empty_lines(line_chunk& chunk, std::uint64_t count);

// Moves an arrangement on to the next block's start through the block's
// composition: the entry at p is then the one that stood at composition[p].
// `scratch` has the arrangement's size and takes its old entries.
template <typename entries>
void carry_arrangement(entries& arrangement, entries& scratch, const std::uint32_t* composition) {
  for (std::size_t p = 0; p < arrangement.size(); ++p) scratch[p] = arrangement[composition[p]];
  arrangement.swap(scratch);
}

// The draws of one line: `per_line` of them, each walking `pool_size`
// positions (a password's characters), or with `pool_size` 0 handed on as
// read (a passphrase's words and separators).
struct line_draws {
  std::uint32_t per_line;  // >= 1
  std::uint32_t pool_size;
};

// What turns blocks of draws into lines: `emit` writes a block's draws (a
// password's from the arrangement it holds, which it carries on) and gives
// false once the sink fails; `missing` counts the draws still wanted, which
// a writer that drops lines or values keeps above 0 until it has all it
// needs.
struct block_lines {
  std::function<bool(const block_of_draws&)> emit;
  std::function<std::uint64_t()> missing;
};

// Draws as `shape` says until no draw is missing, one value of `source` per
// draw, in order: the draws missing at first, then, while some were
// dropped, as many more as are missing, from the values after the last ones.
// Returns false, after stopping the workers, once `emit` does.
bool stream_blocks(const line_draws& draws, stream_shape shape, const block_lines& formatter,
                   const value_source& source);

}  // namespace veltrane
