/*
 * Serves values computed from their places alone, and records how the reads arrived.
 * keyed_source() resets the one shared state and hands out read_keyed, which notes its start,
 * perhaps waits for company, then fails or fills its values; keyed_reads_seen() reports
 * afterwards. The state is shared because the functions handed out take no context, so one source
 * can be in use at a time.
 */
#include "keyed_random.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "os/os_random.h"

namespace veltrane_test {

namespace {

struct keyed_state {
  // Guards all the fields below.
  std::mutex lock;
  std::condition_variable changed;
  bool serves_threads = false;
  std::uint64_t failing_from = 0;
  std::size_t under_way = 0;
  bool held_one = false;
  keyed_reads seen;
};

keyed_state& state() {
  static keyed_state shared;
  return shared;
}

// How long the first read waits for a second: ten seconds, times the
// machine's VELTRANE_TIME_FACTOR when that is set.
std::chrono::seconds held_for_a_second_read() {
  const char* const factor = std::getenv("VELTRANE_TIME_FACTOR");
  // Zero, a negative number or text that is no number counts as 1; a factor of 3 gives 30 seconds.
  const long times = factor != nullptr ? std::max(std::atol(factor), 1L) : 1L;
  return std::chrono::seconds(10 * times);
}

void note_start(keyed_state& at, std::size_t count, std::uint64_t first) {
  std::unique_lock<std::mutex> hold(at.lock);
  ++at.under_way;
  at.seen.most_at_once = std::max(at.seen.most_at_once, at.under_way);
  for (std::size_t k = 0; k < count; ++k) at.seen.places.push_back(first + k);
  at.changed.notify_all();
  // A source that serves threads holds its first read, a while, for a second.
  if (at.serves_threads && !at.held_one) {
    // Set before the wait, which releases the lock: otherwise the second read would start waiting
    // too.
    at.held_one = true;
    // Tests the peak, not under_way, because the peak never falls: a second read that ends before
    // this one wakes still counts.
    at.changed.wait_for(hold, held_for_a_second_read(), [&] { return at.seen.most_at_once >= 2; });
  }
}

void read_keyed(std::uint32_t* values, std::size_t count, std::uint64_t first) {
  keyed_state& at = state();
  note_start(at, count, first);
  {
    const std::lock_guard<std::mutex> hold(at.lock);
    // Lowered before the throw, so a failed read does not stay counted.
    --at.under_way;
    // With failing_from 8, places 6 and 7 can be read together, but 6 to 8 throws and fills
    // nothing.
    if (first + count > at.failing_from) throw veltrane::random_source_failure("keyed values ran out");
  }
  for (std::size_t k = 0; k < count; ++k) values[k] = keyed_value(first + k);
}

bool keyed_serves_threads() {
  keyed_state& at = state();
  const std::lock_guard<std::mutex> hold(at.lock);
  return at.serves_threads;
}

}  // namespace

std::uint32_t keyed_value(std::uint64_t place) {
  // splitmix64's finaliser of the place.
  std::uint64_t z = place * 0x9e3779b97f4a7c15u + 0x632be59bd9b4e019u;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 11);
}

std::vector<std::uint32_t> keyed_values(std::size_t count) {
  std::vector<std::uint32_t> values(count);
  for (std::size_t k = 0; k < count; ++k) values[k] = keyed_value(k);
  return values;
}

veltrane::value_source keyed_source(bool serves_threads, std::uint64_t failing_from) {
  keyed_state& at = state();
  const std::lock_guard<std::mutex> hold(at.lock);
  at.serves_threads = serves_threads;
  at.failing_from = failing_from;
  // No read may be under way here, or its end would take the count below zero.
  at.under_way = 0;
  at.held_one = false;
  at.seen = {};
  return {read_keyed, keyed_serves_threads};
}

keyed_reads keyed_reads_seen() {
  keyed_state& at = state();
  const std::lock_guard<std::mutex> hold(at.lock);
  return at.seen;
}

}  // namespace veltrane_test
