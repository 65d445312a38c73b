#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "output/block_pipeline.h"

namespace veltrane_test {

// A value source for the writers whose values are keyed to their places in
// the job: value p of the draws is keyed_value(p), whichever thread reads it
// and in whatever order. With it the writer gives what the reference gives
// for keyed_values() only if every block got the values of its own draws.
std::uint32_t keyed_value(std::uint64_t place);
std::vector<std::uint32_t> keyed_values(std::size_t count);

// What the source saw since it was last set up.
struct keyed_reads {
  std::vector<std::uint64_t> places;  // every place read, in no particular order
  std::size_t most_at_once = 0;       // the most reads under way at one time
};

// Sets up the source and returns it: one that serves threads (and then holds
// its first read until a second one is under way, for up to ten seconds,
// so that reads the writer makes side by side are seen as such: for jobs on
// two threads or more), or one that wants its values read in turn. A read
// that reaches `failing_from` throws random_source_failure instead.
veltrane::value_source keyed_source(bool serves_threads, std::uint64_t failing_from = ~std::uint64_t(0));

// The reads seen since keyed_source() set the source up.
keyed_reads keyed_reads_seen();

}  // namespace veltrane_test
