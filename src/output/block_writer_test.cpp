#include "output/block_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "full_after.h"
#include "output/passphrase_stream.h"
#include "output/password_stream.h"
#include "pool/symbols.h"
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

// Each kind of line the writer draws, as a job of `draws` draws or more in
// blocks of `block`: a writer of that job into `sink`.
struct writer_case {
  const char* kind;
  std::size_t draws;
  std::size_t block;
  std::function<bool(std::ostream& sink, stream_shape shape)> write;
};

std::vector<writer_case> every_kind_of_line() {
  const std::string pool = alphanumerics() + symbol_list;
  static const std::vector<std::string> words = made_up_words(3000);
  return {
      {"passwords", 100 * 3000, 512,
       [pool](std::ostream& sink, stream_shape shape) { return stream_passwords(sink, pool, 100, 3000, shape); }},
      {"passwords with every class", 100 * 3000, 512,
       [pool](std::ostream& sink, stream_shape shape) {
         return stream_passwords(sink, pool, 100, 3000, shape, rules_for(pool, true, {}));
       }},
      {"passphrases", 6 * 40000, 64,
       [](std::ostream& sink, stream_shape shape) {
         return stream_passphrases(sink, words, " ", "", 6, 40000, shape);
       }},
      {"passphrases with drawn separators", 11 * 40000, 64,
       [](std::ostream& sink, stream_shape shape) {
         return stream_passphrases(sink, words, " ", "0123456789", 6, 40000, shape);
       }},
  };
}

TEST(stream_blocks, stops_reading_and_walking_once_the_sink_fails) {
  for (const writer_case& each : every_kind_of_line()) {
    for (const std::size_t threads : {1, 3, 16}) {
      // Twice the job's draws, so that redraws never run out of values.
      script_random(arbitrary_values(2 * each.draws, 9));
      full_after buffer(1000);
      std::ostream sink(&buffer);
      EXPECT_FALSE(each.write(sink, {threads, each.block, 2 * threads})) << each.kind << ", " << threads << " threads";
      // What the first output chunk took (a draw writes a byte or more), and
      // the blocks in flight, at most: never the rest of the job.
      EXPECT_GT(scripted_values_left(), 2 * each.draws - each.block * (2 * threads + 2) - output_chunk)
          << each.kind << ", " << threads << " threads";
    }
  }
}

TEST(stream_blocks, reports_a_failing_random_source_at_every_thread_count) {
  for (const writer_case& each : every_kind_of_line()) {
    for (const std::size_t threads : {1, 2, 16}) {
      script_random(arbitrary_values(5000, 3));
      std::ostringstream sink;
      EXPECT_THROW(each.write(sink, {threads, each.block, 2 * threads}), std::runtime_error)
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
  // A word walks thousands of positions: a few thousand words take threads.
  EXPECT_GT(shape_for(7776, 6000, 8).threads, 1u);
  EXPECT_GT(shape_for(2048, 6000, 8).threads, 1u);
  EXPECT_EQ(shape_for(3, 1000, 8).threads, 1u);
}

struct shape_case {
  std::size_t pool_size;
  std::uint64_t characters;
  std::size_t cpus;
};

const shape_case shape_cases[] = {
    {94, 100000, 15},          {94, 40000, 64},    {62, 1ull << 40, 1024},    {316, 1ull << 40, 256},
    {1 << 20, 1ull << 30, 64}, {2, 1ull << 24, 7}, {94, 100ull * 100000, 15}, {7776, 6000, 15},
    {7776, 300, 15},           {7776, 600, 15},    {2048, 6000, 8},           {1000000, 6000, 15},
    {30000, 1ull << 30, 64},
};

// Threads no more than the CPUs and the blocks, at least one block in flight
// for each, and all blocks in flight within the memory bound.
void expect_bounded(const stream_shape& shape, const shape_case& c) {
  const std::uint64_t blocks = (c.characters + shape.block_characters - 1) / shape.block_characters;
  EXPECT_GE(shape.threads, 1u);
  EXPECT_LE(shape.threads, c.cpus);
  EXPECT_LE(shape.threads, blocks) << c.characters << " characters";
  EXPECT_GE(shape.blocks_in_flight, shape.threads);
  // Seeds and sources per character, the composition per pool position.
  const std::uint64_t in_flight = shape.blocks_in_flight * (shape.block_characters * 8 + c.pool_size * 4);
  EXPECT_LE(in_flight, std::uint64_t(16) << 20) << "pool of " << c.pool_size << ", " << c.cpus << " cpus";
}

TEST(shape_for, never_uses_more_threads_than_blocks_nor_more_memory_than_bounded) {
  for (const shape_case& c : shape_cases) {
    expect_bounded(shape_for(c.pool_size, c.characters, c.cpus), c);
    expect_bounded(shape_for(c.pool_size, c.characters, c.cpus, 32), c);
  }
}

TEST(shape_for, cuts_finer_blocks_only_for_a_job_that_takes_threads_anyway) {
  for (const shape_case& c : shape_cases) {
    const stream_shape coarse = shape_for(c.pool_size, c.characters, c.cpus);
    const stream_shape fine = shape_for(c.pool_size, c.characters, c.cpus, 32);
    const std::uint64_t fine_blocks = (c.characters + fine.block_characters - 1) / fine.block_characters;
    if (coarse.threads <= 1) {
      EXPECT_EQ(fine.threads, 1u) << c.pool_size << " positions, " << c.characters << " draws";
      EXPECT_EQ(fine.block_characters, coarse.block_characters) << c.pool_size << " positions";
      continue;
    }
    EXPECT_GE(fine.threads, coarse.threads) << c.pool_size << " positions, " << c.characters << " draws";
    EXPECT_LE(fine.block_characters, coarse.block_characters);
    EXPECT_GE(fine.block_characters, 32u);
    // Four blocks a thread or more, where the job cut them finer than
    // smallest_block but no finer than asked.
    if (fine.block_characters > 32 && fine.block_characters < coarse.block_characters) {
      EXPECT_GE(fine_blocks, 4 * c.cpus) << c.pool_size << " positions";
    }
  }
  // 6 x 1000 words of 7776 on 15 CPUs: 60 blocks of 100 words, where blocks
  // of characters would be 12 of 512.
  EXPECT_EQ(shape_for(7776, 6000, 15).block_characters, 512u);
  EXPECT_EQ(shape_for(7776, 6000, 15, 32).block_characters, 100u);
  EXPECT_EQ(shape_for(7776, 6000, 15, 32).threads, 15u);
}

}  // namespace
}  // namespace veltrane
