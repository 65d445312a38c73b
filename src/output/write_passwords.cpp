#include "output/write_passwords.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <numeric>
#include <vector>

#include "console/console_streams.h"
#include "output/destination.h"
#include "output/os_random.h"
#include "output/output_texts.h"
#include "output/planned_shuffles.h"
#include "output/private_file.h"
#include "output/shuffle_indices.h"

namespace veltrane {

namespace {

constexpr std::size_t seed_batch = 1 << 14;
constexpr std::size_t output_chunk = 1 << 16;

// Writes the passwords to `sink` in chunks, so memory stays bounded by the
// pool whatever the length and count. Stops early once the sink fails.
//
// Pools of up to planned_shuffle_size_max bytes take the fast path: the walks
// of several characters are worked out together from their seeds, and then
// carried out one by one, in order, on a copy of the pool itself (exchanging
// pool bytes is the same as exchanging their indices and reading the pool at
// the pick position afterwards). Larger pools shuffle indices one seed at a
// time.
bool stream_passwords(std::ostream& sink, const std::string& pool, std::int32_t length,
                      std::int32_t count) {
  const std::size_t n = pool.size();
  const bool planned = n >= 2 && n <= planned_shuffle_size_max;
  std::vector<std::int32_t> indices(planned ? 0 : n);
  std::iota(indices.begin(), indices.end(), 0);
  std::string shuffled = pool;
  std::vector<std::uint32_t> targets(planned ? planned_shuffle_batch * (n - 1) : 0);
  std::size_t walks_planned = 0;
  std::size_t next_walk = 0;
  std::uint64_t seeds_left =
      length > 0 && count > 0 ? std::uint64_t(length) * std::uint64_t(count) : 0;
  std::vector<std::uint32_t> seeds;
  std::size_t next_seed = 0;
  std::string chunk;
  chunk.reserve(output_chunk);
  // Hands the chunk to the sink once it holds `at_least` bytes.
  const auto spill = [&](std::size_t at_least) {
    if (chunk.size() < at_least) return true;
    const bool written = write_data(sink, chunk.data(), chunk.size());
    chunk.clear();
    return written;
  };
  // Shuffles for the next seed and returns the byte at the pick position.
  const auto shuffled_byte = [&](std::size_t pick) {
    if (!planned) {
      shuffle_with_seed(indices.data(), indices.data() + n, seeds[next_seed++]);
      return pool[static_cast<std::size_t>(indices[pick])];
    }
    if (next_walk == walks_planned) {
      // Never past the seeds fetched, so a batch ends with a plan.
      walks_planned = std::min(planned_shuffle_batch, seeds.size() - next_seed);
      plan_shuffles(seeds.data() + next_seed, walks_planned, static_cast<std::uint32_t>(n), targets.data());
      next_walk = 0;
    }
    apply_planned_shuffle(&shuffled[0], static_cast<std::uint32_t>(n), targets.data() + next_walk++);
    ++next_seed;
    return shuffled[pick];
  };

  for (std::int32_t password = 0; password < count; ++password) {
    std::size_t pick = 0;
    for (std::int32_t character = 0; character < length; ++character) {
      if (next_seed == seeds.size()) {
        seeds.resize(static_cast<std::size_t>(std::min<std::uint64_t>(seed_batch, seeds_left)));
        fill_os_random(seeds.data(), seeds.size());
        seeds_left -= seeds.size();
        next_seed = 0;
      }
      chunk.push_back(shuffled_byte(pick));
      pick = pick + 1 == n ? 0 : pick + 1;
      if (!spill(output_chunk)) return false;
    }
    chunk.push_back('\n');
    if (!spill(output_chunk)) return false;
  }
  return spill(0);
}

std::int32_t write_to_file(const std::string& destination, const std::string& pool,
                           std::int32_t length, std::int32_t count) {
  prepare_private_file(destination);
  std::ofstream file = open_typed_file(destination);
  if (!file.is_open()) {
    std::cout << open_failure_message() << std::flush;
    return 1;
  }
  const bool written = stream_passwords(file, pool, length, count);
  file.close();
  if (!written || file.fail()) {
    std::cout << write_failure_message() << std::flush;
    return 1;
  }
  std::cout << completion_message() << std::endl;
  return 0;
}

}  // namespace

std::int32_t write_passwords(std::string destination, std::string pool, std::int32_t length,
                             std::int32_t count) {
  // No caller passes an empty pool; there is nothing to draw from.
  if (pool.empty()) return 1;
  if (destination == console_sentinel) return stream_passwords(std::cout, pool, length, count) ? 0 : 1;
  return write_to_file(destination, pool, length, count);
}

}  // namespace veltrane
