#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace veltrane {

// How the writer splits a job: the threads that walk blocks (1: the calling
// thread walks them itself) and the characters of a block.
struct stream_shape {
  std::size_t threads;
  std::size_t block_characters;
};

// The shape write_passwords uses for `characters` characters from a pool of
// `pool_size` positions with `cpus` processors: one thread for a job too small
// to gain from more, never more threads than blocks.
stream_shape shape_for(std::size_t pool_size, std::uint64_t characters, std::size_t cpus);

// Writes `count` lines of `length` pool bytes to `sink`, every character read
// at the pick position of an index vector shuffled afresh for it with one OS
// random value, the values read in the order of the characters. Memory stays
// bounded whatever the length and count. Returns false, after stopping the
// workers, once the sink fails.
bool stream_passwords(std::ostream& sink, const std::string& pool, std::int32_t length, std::int32_t count,
                      stream_shape shape);

}  // namespace veltrane
