#include "output/block_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "full_after.h"
#include "keyed_random.h"
#include "os/os_random.h"
#include "output/passphrase_stream.h"
#include "output/password_stream.h"
#include "pool/symbols.h"
#include "reference_passphrases.h"
#include "reference_passwords.h"
#include "scripted_random.h"

namespace veltrane {
namespace {

using veltrane_test::arbitrary_values;
using veltrane_test::full_after;
using veltrane_test::script_random;
using veltrane_test::scripted_values_left;

std::vector<std::string> made_up_words(std::size_t count) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i < count; ++i) words.push_back("word" + std::to_string(i * 7919 % 100000));
  return words;
}

// Each kind of line the writer draws: `per_line` draws a line, or more; a
// writer of `count` lines into `sink` with the values of `source`, in blocks
// of `block`, and what the reference writes for the values given.
struct writer_case {
  const char* kind;
  std::size_t per_line;
  std::size_t block;
  std::function<bool(std::ostream& sink, std::int32_t count, stream_shape shape, const value_source& source)> write;
  std::function<std::string(const std::vector<std::uint32_t>& values, std::int32_t count)> reference;
};

std::vector<writer_case> every_kind_of_line() {
  using veltrane_test::as_lines;
  using veltrane_test::reference_every_class_passwords;
  using veltrane_test::reference_passphrases;
  using veltrane_test::reference_passphrases_drawn;
  using veltrane_test::reference_passwords;
  const std::string pool = alphanumerics() + symbol_list;
  static const std::vector<std::string> words = made_up_words(3000);
  const class_rules every_class = rules_for(pool, true, {});
  return {
      {"passwords", 100, 512,
       [pool](std::ostream& sink, std::int32_t count, stream_shape shape, const value_source& source) {
         return stream_passwords(sink, pool, 100, count, shape, {}, source);
       },
       [pool](const std::vector<std::uint32_t>& values, std::int32_t count) {
         return as_lines(reference_passwords(pool, 100, count, values));
       }},
      // At length 12 about two passwords in five lack a class: many rounds.
      {"passwords with every class", 12, 512,
       [pool, every_class](std::ostream& sink, std::int32_t count, stream_shape shape, const value_source& source) {
         return stream_passwords(sink, pool, 12, count, shape, every_class, source);
       },
       [pool](const std::vector<std::uint32_t>& values, std::int32_t count) {
         return as_lines(reference_every_class_passwords(pool, 12, count, values));
       }},
      {"passphrases", 6, 512,
       [](std::ostream& sink, std::int32_t count, stream_shape shape, const value_source& source) {
         return stream_passphrases(sink, words, " ", "", 6, count, shape, source);
       },
       [](const std::vector<std::uint32_t>& values, std::int32_t count) {
         return as_lines(reference_passphrases(words, " ", 6, count, values));
       }},
      {"passphrases with drawn separators", 11, 512,
       [](std::ostream& sink, std::int32_t count, stream_shape shape, const value_source& source) {
         return stream_passphrases(sink, words, " ", "0123456789", 6, count, shape, source);
       },
       [](const std::vector<std::uint32_t>& values, std::int32_t count) {
         return as_lines(reference_passphrases_drawn(words, "0123456789", 6, count, values));
       }},
  };
}

// Enough lines of each kind for 260 KB or more, four output chunks.
constexpr std::int32_t large_count = 20000;

TEST(stream_blocks, stops_reading_and_walking_once_the_sink_fails) {
  for (const writer_case& each : every_kind_of_line()) {
    const std::size_t draws = each.per_line * large_count;
    for (const std::size_t threads : {1, 3, 16}) {
      // Twice the job's draws, so that redraws never run out of values.
      script_random(arbitrary_values(2 * draws, 9));
      full_after buffer(1000);
      std::ostream sink(&buffer);
      EXPECT_FALSE(each.write(sink, large_count, {threads, each.block, 2 * threads}, os_values))
          << each.kind << ", " << threads << " threads";
      // What the first output chunk took (a draw kept writes a byte or
      // more, and fewer than half are dropped), and the blocks in flight, at
      // most: never the rest of the job.
      EXPECT_GT(scripted_values_left(), 2 * draws - each.block * (2 * threads + 2) - 2 * output_chunk)
          << each.kind << ", " << threads << " threads";
    }
  }
}

TEST(stream_blocks, reports_a_failing_random_source_at_every_thread_count) {
  for (const writer_case& each : every_kind_of_line()) {
    for (const std::size_t threads : {1, 2, 16}) {
      script_random(arbitrary_values(5000, 3));
      std::ostringstream sink;
      EXPECT_THROW(each.write(sink, large_count, {threads, each.block, 2 * threads}, os_values), std::runtime_error)
          << each.kind << ", " << threads << " threads";
    }
  }
}

// Lines enough for dozens of blocks, few enough for the reference.
constexpr std::int32_t keyed_count = 3000;

TEST(stream_blocks, reads_the_values_of_each_block_on_the_worker_that_walks_it_or_in_turn) {
  for (const writer_case& each : every_kind_of_line()) {
    const std::size_t draws = each.per_line * keyed_count;
    // Redraws take more values than the job's draws.
    const std::string expected = each.reference(veltrane_test::keyed_values(3 * draws), keyed_count);
    for (const bool serves_threads : {true, false}) {
      for (const std::size_t threads : {2, 5, 16}) {
        const value_source source = veltrane_test::keyed_source(serves_threads);
        std::ostringstream sink;
        ASSERT_TRUE(each.write(sink, keyed_count, {threads, each.block, 2 * threads}, source));
        const std::string context = std::string(each.kind) + ", " + std::to_string(threads) + " threads" +
                                    (serves_threads ? "" : ", read in turn");
        // Values keyed to their places: the lines are the reference's only
        // if every block got the values of its own draws.
        EXPECT_TRUE(sink.str() == expected) << context;
        veltrane_test::keyed_reads seen = veltrane_test::keyed_reads_seen();
        std::sort(seen.places.begin(), seen.places.end());
        std::vector<std::uint64_t> each_once(seen.places.size());
        std::iota(each_once.begin(), each_once.end(), std::uint64_t(0));
        EXPECT_TRUE(seen.places == each_once) << context << ": every value read once, from the first on";
        EXPECT_GE(seen.places.size(), draws) << context;
        if (serves_threads) {
          EXPECT_GE(seen.most_at_once, 2u) << context << ": read side by side on the workers";
        } else {
          EXPECT_EQ(seen.most_at_once, 1u) << context << ": read one block after another";
        }
      }
    }
  }
}

TEST(stream_blocks, ends_the_job_where_a_read_on_the_workers_fails) {
  for (const writer_case& each : every_kind_of_line()) {
    const std::size_t draws = each.per_line * keyed_count;
    const std::string whole = each.reference(veltrane_test::keyed_values(3 * draws), keyed_count);
    for (const std::size_t threads : {2, 16}) {
      const std::uint64_t failing_from = draws / 2;
      const value_source source = veltrane_test::keyed_source(true, failing_from);
      std::ostringstream sink;
      EXPECT_THROW(each.write(sink, keyed_count, {threads, each.block, 2 * threads}, source), random_source_failure)
          << each.kind << ", " << threads << " threads";
      // What reached the sink is the job's beginning, and no block was read
      // past those in flight after the one that failed.
      const std::string written = sink.str();
      EXPECT_LT(written.size(), whole.size() / 2) << each.kind << ", " << threads << " threads";
      EXPECT_EQ(whole.compare(0, written.size(), written), 0) << each.kind << ", " << threads << " threads";
      const veltrane_test::keyed_reads seen = veltrane_test::keyed_reads_seen();
      ASSERT_FALSE(seen.places.empty());
      EXPECT_LT(*std::max_element(seen.places.begin(), seen.places.end()),
                failing_from + each.block * (2 * threads + 1))
          << each.kind << ", " << threads << " threads";
    }
  }
}

TEST(shape_for, keeps_small_jobs_on_the_calling_thread_and_spreads_large_ones) {
  EXPECT_EQ(shape_for(62, 12 * 5, 15).threads, 1u);
  EXPECT_EQ(shape_for(94, 100ull * 100000, 1).threads, 1u);
  EXPECT_EQ(shape_for(94, 100ull * 100000, 15).threads, 15u);
  EXPECT_EQ(shape_for(316, 2147483647ull * 2147483647ull, 15).threads, 15u);
  EXPECT_EQ(shape_for(94, 1, 15).threads, 1u);
  // Passphrases: a short job stays on the calling thread, a long one does not.
  EXPECT_EQ(shape_for(as_read_weight, 6 * 1000, 15).threads, 1u);
  EXPECT_GT(shape_for(as_read_weight, 6ull * 1000000, 15).threads, 1u);
}

struct shape_case {
  std::size_t pool_size;
  std::uint64_t draws;
  std::size_t cpus;
};

const shape_case shape_cases[] = {
    {94, 100000, 15},
    {94, 40000, 64},
    {62, 1ull << 40, 1024},
    {316, 1ull << 40, 256},
    {1 << 20, 1ull << 30, 64},
    {2, 1ull << 24, 7},
    {94, 100ull * 100000, 15},
    {as_read_weight, 6000, 15},
    {as_read_weight, 1ull << 40, 15},
    {as_read_weight, 6ull * 100000, 64},
    {30000, 1ull << 30, 64},
};

// Threads no more than the CPUs and the blocks, at least one block in flight
// for each, and all blocks in flight within the memory bound.
void expect_bounded(const stream_shape& shape, const shape_case& c) {
  const std::uint64_t blocks = (c.draws + shape.block_draws - 1) / shape.block_draws;
  EXPECT_GE(shape.threads, 1u);
  EXPECT_LE(shape.threads, c.cpus);
  EXPECT_LE(shape.threads, blocks) << c.draws << " draws";
  EXPECT_GE(shape.blocks_in_flight, shape.threads);
  // Values and sources per draw, the composition per pool position.
  const std::uint64_t in_flight = shape.blocks_in_flight * (shape.block_draws * 8 + c.pool_size * 4);
  EXPECT_LE(in_flight, std::uint64_t(16) << 20) << "pool of " << c.pool_size << ", " << c.cpus << " cpus";
}

TEST(shape_for, never_uses_more_threads_than_blocks_nor_more_memory_than_bounded) {
  for (const shape_case& c : shape_cases) expect_bounded(shape_for(c.pool_size, c.draws, c.cpus), c);
}

}  // namespace
}  // namespace veltrane
