#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "policy/class_rules.h"

namespace veltrane {

// How the writer splits a job: the threads that walk blocks (1: the calling
// thread reads, walks and emits them itself), the characters of a block and
// how many blocks may be in flight at a time with more than one thread.
struct stream_shape {
  std::size_t threads;
  std::size_t block_characters;
  std::size_t blocks_in_flight;
};

// The shape write_passwords uses for `characters` characters from a pool of
// `pool_size` positions with `cpus` processors: one thread for a job too small
// to gain from more, never more threads than blocks, and the blocks in flight
// within a fixed memory bound.
stream_shape shape_for(std::size_t pool_size, std::uint64_t characters, std::size_t cpus);

// Writes `count` lines of `length` pool bytes to `sink`, every character read
// at the pick position of an index vector shuffled afresh for it with one OS
// random value, the values read in the order of the characters. A password
// that holds fewer characters of a class (digits, upper-case and lower-case
// letters, other bytes) than `rules` ask is dropped and the next one drawn in
// its place, from the next values and the index vector as it stands; rules
// that no password of the length can meet give no password. Memory stays
// bounded whatever the length and count. Returns false, after stopping the
// workers, once the sink fails.
bool stream_passwords(std::ostream& sink, const std::string& pool, std::int32_t length, std::int32_t count,
                      stream_shape shape, const class_rules& rules = {});

}  // namespace veltrane
