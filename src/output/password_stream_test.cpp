/*
 * Checks the password writer against references that work from the same scripted random values,
 * over many block sizes and thread counts. Each run loads the script afresh, streams into a sink,
 * and then compares the text and the number of values used. Where class rules apply, the reference
 * also lists where the dropped passwords start, which lets a test make sure that its case really
 * meets the situation it is about. The last tests look at when held-back bytes reach the sink.
 */
#include "output/password_stream.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <utility>

#include "full_after.h"
#include "policy/char_classes.h"
#include "pool/symbols.h"
#include "reference_passwords.h"
#include "scripted_random.h"

namespace veltrane {
namespace {

using veltrane_test::arbitrary_values;
using veltrane_test::as_lines;
using veltrane_test::full_after;
using veltrane_test::reference_passwords;
using veltrane_test::script_random;
using veltrane_test::scripted_values_left;

// The base set, the symbols, then every further byte but NUL and space: the
// largest pool a command line can give has 316 positions.
std::string pool_of_size(std::size_t size) {
  std::string pool = alphanumerics() + symbol_list;
  // The loop adds 254 bytes, some of them already in the base set, so the pool holds repeats: the
  // writer picks among positions, not distinct bytes.
  for (int byte = 1; byte < 256; ++byte) {
    if (byte != ' ') pool.push_back(static_cast<char>(byte));
  }
  EXPECT_GE(pool.size(), size);
  pool.resize(size);
  return pool;
}

// Block sizes are set against two periods, the password's length and the pool's size. Passwords of
// 100 characters in blocks of 37 are first cut at 37 and 74, so the column and the arrangement
// must pass from block to block; blocks of 62 on a pool of 62 end where the pick position starts
// over.
TEST(stream_passwords, equals_the_per_character_procedure_at_every_thread_count_and_block_boundary) {
  const struct {
    std::size_t pool_size;
    std::int32_t length;
    std::int32_t count;
    std::size_t block;
    const char* boundaries;
  } cases[] = {
      {1, 5, 30, 7, "inside passwords"},
      {2, 9, 20, 4, "inside passwords"},
      {3, 4, 25, 4, "at password ends"},
      {3, 10, 12, 3, "at pick wraps"},
      {62, 100, 7, 62, "at pick wraps"},
      {62, 100, 7, 100, "at password ends"},
      {62, 100, 7, 37, "inside passwords"},
      {62, 40, 60, 517, "inside passwords, with long interleaved runs"},
      {94, 50, 20, 50, "at password ends"},
      {94, 200, 5, 94, "at pick wraps"},
      {94, 100, 60, 1000, "at password ends, with long interleaved runs"},
      {94, 12, 5, 16384, "none: one block"},
      {95, 100, 9, 95, "at pick wraps"},
      {95, 30, 33, 61, "inside passwords"},
      {228, 300, 3, 228, "at pick wraps"},
      {228, 100, 9, 77, "inside passwords"},
      {229, 300, 3, 229, "at pick wraps"},
      {229, 50, 9, 64, "inside passwords"},
      {316, 400, 2, 316, "at pick wraps"},
      {316, 100, 6, 100, "at password ends"},
      {316, 20, 9, 7, "inside passwords"},
  };
  std::uint64_t seed = 1;
  for (const auto& c : cases) {
    const std::string pool = pool_of_size(c.pool_size);
    // Without rules nothing is dropped, so length times count values are exactly enough, with none
    // to spare for an extra draw.
    const std::vector<std::uint32_t> values = arbitrary_values(std::size_t(c.length) * std::size_t(c.count), seed++);
    const std::string expected = as_lines(reference_passwords(pool, c.length, c.count, values));
    // Few blocks in flight make the reader wait for the writer, many let it run ahead.
    const std::pair<std::size_t, std::size_t> threads_and_blocks[] = {{1, 1}, {2, 1}, {3, 2}, {7, 28}, {16, 64}};
    for (const auto& [threads, in_flight] : threads_and_blocks) {
      script_random(values);
      std::ostringstream sink;
      EXPECT_TRUE(stream_passwords(sink, pool, c.length, c.count, {threads, c.block, in_flight}));
      EXPECT_EQ(sink.str(), expected) << "pool of " << c.pool_size << ", length " << c.length << ", " << threads
                                      << " threads, " << in_flight << " blocks in flight, block boundaries "
                                      << c.boundaries;
      EXPECT_EQ(scripted_values_left(), 0u) << "one OS value per character";
    }
  }
}

// Both calls return before any block is drawn, so the empty script is enough and the thread count
// plays no part.
TEST(stream_passwords, gives_empty_lines_or_nothing_for_lengths_and_counts_below_one) {
  for (const std::size_t threads : {1, 7}) {
    script_random({});
    std::ostringstream empty_lines, nothing;
    EXPECT_TRUE(stream_passwords(empty_lines, alphanumerics(), 0, 3, {threads, 4, 8}));
    EXPECT_TRUE(stream_passwords(nothing, alphanumerics(), 5, 0, {threads, 4, 8}));
    EXPECT_EQ(empty_lines.str(), "\n\n\n");
    EXPECT_EQ(nothing.str(), "");
  }
}

// Whether one of the passwords of `length` characters that begin at `starts`
// runs across the end of a block of `block` characters, and whether one
// begins right at a block's start.
bool some_cross_a_block_end(const std::vector<std::size_t>& starts, std::int32_t length, std::size_t block) {
  for (std::size_t start : starts) {
    // A start is a position in the sequence of values. With length 4 and blocks of 6, start 4 has
    // its last character at 7, in block 1, and crosses; start 2 ends at 5, the last place of block
    // 0, and does not.
    if (start / block != (start + std::size_t(length) - 1) / block) return true;
  }
  return false;
}

bool some_begin_a_block(const std::vector<std::size_t>& starts, std::size_t block) {
  for (std::size_t start : starts) {
    // Start 0 is left out, as no block comes before the first one.
    if (start % block == 0 && start > 0) return true;
  }
  return false;
}

TEST(stream_passwords, draws_a_password_that_lacks_a_class_again_as_the_next_one) {
  const struct {
    std::string pool;
    std::int32_t length;
    std::int32_t count;
    std::size_t block;
  } cases[] = {
      {"01aA#", 4, 40, 6},           // most passwords dropped, in every block
      {alphanumerics(), 3, 120, 8},  // no other byte in the pool: three classes
      {alphanumerics() + symbol_list, 4, 60, 6},
      {alphanumerics() + "#", 5, 80, 7},
      {alphanumerics() + symbol_list, 12, 50, 37},
      {alphanumerics() + "\xe0\xe0", 6, 40, 11},  // a byte outside ASCII counts as the other class
  };
  std::uint64_t seed = 40;
  for (const auto& c : cases) {
    std::vector<std::size_t> dropped;
    // Dropped passwords use values too, so the script holds 40 times what the kept ones need. From
    // "01aA#" only about 1 password in 13 has all four classes: 24 orders times 2/625, or 48/625.
    const std::vector<std::uint32_t> values = arbitrary_values(std::size_t(c.length) * c.count * 40, seed++);
    const std::string expected =
        as_lines(veltrane_test::reference_every_class_passwords(c.pool, c.length, c.count, values, &dropped));
    ASSERT_FALSE(dropped.empty()) << "pool of " << c.pool.size();
    // A dropped password that spans two blocks shows whether the count of each class held so far
    // outlives the block.
    EXPECT_TRUE(some_cross_a_block_end(dropped, c.length, c.block)) << "pool of " << c.pool.size();
    const std::pair<std::size_t, std::size_t> threads_and_blocks[] = {{1, 1}, {2, 1}, {3, 2}, {7, 28}};
    for (const auto& [threads, in_flight] : threads_and_blocks) {
      script_random(values);
      std::ostringstream sink;
      EXPECT_TRUE(stream_passwords(sink, c.pool, c.length, c.count, {threads, c.block, in_flight},
                                   rules_for(c.pool, true, {})));
      EXPECT_EQ(sink.str(), expected) << "pool of " << c.pool.size() << ", length " << c.length << ", " << threads
                                      << " threads";
      // A dropped password costs as many values as a kept one: 480 dropped and 40 kept at length 4
      // take 2080. The writer keeps to this by telling the block reader only what the passwords
      // still missing need.
      EXPECT_EQ(values.size() - scripted_values_left(), dropped.size() * c.length + std::size_t(c.length) * c.count)
          << "one OS value per character drawn, none ahead";
    }
  }
}

// A minimum above 1 needs counting, not just a note that the class was seen: under {2, 0, 0, 2} a
// password starts 4 characters short, and a third digit does not lower that.
TEST(stream_passwords, draws_a_password_that_falls_short_of_a_minimum_again_as_the_next_one) {
  const std::string all = alphanumerics() + symbol_list;
  // The ten digits come first in the alphanumerics, so this cuts them off.
  const std::string no_digits = alphanumerics().substr(10) + "#$";
  const struct {
    std::string pool;
    std::int32_t length;
    std::int32_t count;
    // In the order of the class rules: digits first, then the two letter cases, other bytes last.
    std::vector<int> at_least;
    bool every_class;
    std::size_t block;
  } cases[] = {
      {all, 6, 60, {2, 0, 0, 0}, false, 7},
      {all, 6, 60, {0, 2, 0, 0}, false, 11},
      {all, 5, 60, {0, 0, 3, 0}, false, 9},
      {all, 6, 60, {0, 0, 0, 2}, false, 13},
      {all, 8, 50, {2, 0, 0, 2}, false, 37},
      {all, 6, 50, {2, 0, 0, 1}, true, 8},  // at least 2 digits, 1 of every other kind
      {alphanumerics() + "#$%&", 7, 40, {0, 0, 0, 2}, true, 6},
      {no_digits, 5, 50, {0, 2, 0, 1}, true, 12},  // a pool without digits asks none
      {"0123aAbB#$", 6, 40, {2, 1, 1, 2}, false, 5},
  };
  std::uint64_t seed = 140;
  for (const auto& c : cases) {
    std::vector<std::size_t> dropped;
    const std::vector<std::uint32_t> values = arbitrary_values(std::size_t(c.length) * c.count * 200, seed++);
    // The reference is given the bare minimums and the flag, while the writer gets what rules_for
    // makes of them, so the two must agree.
    const std::string expected = as_lines(veltrane_test::reference_counted_passwords(
        c.pool, c.length, c.count, values, c.at_least, c.every_class, &dropped));
    ASSERT_FALSE(dropped.empty()) << "pool of " << c.pool.size();
    const class_rules rules =
        rules_for(c.pool, c.every_class, {c.at_least[0], c.at_least[1], c.at_least[2], c.at_least[3]});
    const std::pair<std::size_t, std::size_t> threads_and_blocks[] = {{1, 1}, {3, 2}, {7, 28}};
    for (const auto& [threads, in_flight] : threads_and_blocks) {
      script_random(values);
      std::ostringstream sink;
      EXPECT_TRUE(stream_passwords(sink, c.pool, c.length, c.count, {threads, c.block, in_flight}, rules));
      EXPECT_EQ(sink.str(), expected) << "pool of " << c.pool.size() << ", length " << c.length << ", " << threads
                                      << " threads";
      EXPECT_EQ(values.size() - scripted_values_left(), dropped.size() * c.length + std::size_t(c.length) * c.count)
          << "one OS value per character drawn, none ahead";
    }
  }
}

TEST(stream_passwords, redraws_alike_when_a_dropped_password_ends_at_a_block_end) {
  // Blocks of one password each: every dropped password ends a block, and
  // the one drawn in its place begins the next.
  const std::string pool = alphanumerics() + symbol_list;
  const std::vector<std::uint32_t> values = arbitrary_values(4 * 30 * 40, 77);
  std::vector<std::size_t> dropped;
  const std::string expected = as_lines(veltrane_test::reference_every_class_passwords(pool, 4, 30, values, &dropped));
  // Every password starts on a multiple of 4 here, so this holds once one after the first is
  // dropped.
  ASSERT_TRUE(some_begin_a_block(dropped, 4));
  for (const std::size_t threads : {1, 5}) {
    script_random(values);
    std::ostringstream sink;
    EXPECT_TRUE(stream_passwords(sink, pool, 4, 30, {threads, 4, 3 * threads}, rules_for(pool, true, {})));
    EXPECT_EQ(sink.str(), expected) << threads << " threads";
  }
}

// Rules fail on their sum or on the pool: {3, 2, 2, 0} asks for 7 characters where the length is
// 6, and alphanumerics alone hold no byte of the last class.
TEST(stream_passwords, refuses_rules_that_no_password_of_the_length_can_meet) {
  const struct {
    std::string pool;
    std::int32_t length;
    std::int32_t count;
    class_rules rules;
  } cases[] = {
      {alphanumerics(), 2, 5, rules_for(alphanumerics(), true, {})},
      {alphanumerics() + "#", 3, 5, rules_for(alphanumerics() + "#", true, {})},
      {alphanumerics(), 0, 5, rules_for(alphanumerics(), true, {})},
      {alphanumerics(), -4, 5, rules_for(alphanumerics(), true, {})},
      {alphanumerics(), 12, 5, class_rules{{0, 0, 0, 1}}},  // a class the pool lacks
      {alphanumerics(), 12, 0, class_rules{{0, 0, 0, 1}}},  // whatever the count
      {alphanumerics() + "#", 6, 5, class_rules{{3, 2, 2, 0}}},
  };
  for (const auto& c : cases) {
    // Values are there to be taken, so that a draw made before the refusal would show in the count
    // below.
    script_random(arbitrary_values(100, 3));
    std::ostringstream sink;
    EXPECT_THROW(stream_passwords(sink, c.pool, c.length, c.count, {1, 512, 1}, c.rules), unmeetable_rules)
        << "length " << c.length;
    EXPECT_EQ(sink.str(), "") << "length " << c.length;
    EXPECT_EQ(scripted_values_left(), 100u) << "nothing drawn, length " << c.length;
  }
}

TEST(stream_passwords, holds_back_a_long_password_only_until_it_has_every_class) {
  // A password far longer than the output chunk reaches the sink in pieces
  // once its first characters hold every class.
  const std::string pool = alphanumerics() + "#";
  const std::int32_t length = 300000;
  const std::vector<std::uint32_t> values = arbitrary_values(std::size_t(length) * 3, 5);
  script_random(values);
  full_after room(100000);
  std::ostream sink(&room);
  // The only password starts at 0 in the chunk, so while it lacks a class nothing is ready to go
  // out. Once a "#" turns up the whole chunk is, and the sink fills long before the line ends.
  EXPECT_FALSE(stream_passwords(sink, pool, length, 1, {1, 8192, 1}, rules_for(pool, true, {})));
  // Of 900000 values more than 700000 must be left, so fewer than 200000 were drawn; holding the
  // password to its end would have taken 300000.
  EXPECT_GT(scripted_values_left(), values.size() - 200000) << "the sink failed long before the password's end";
}

TEST(stream_passwords, delivers_no_held_back_password_where_an_output_chunk_ends) {
  // Lines of 62 bytes do not divide the writer's 64 KiB chunks, blocks
  // shorter than a password end most pieces inside one, and a password lacks the
  // one symbol more than a third of the time: a megabyte of output meets
  // many chunk ends while a password is held back.
  const std::string pool = alphanumerics() + "#";
  // A chunk of 65536 bytes holds 1057 lines of 62 and 2 bytes more, so it fills up inside a
  // password.
  const std::int32_t length = 61;
  const std::int32_t count = 17000;
  // About 38% of the passwords lack the "#", as (62/63)^61 is near 0.38, so roughly 1.6 times the
  // kept characters are drawn: above the 1.5 checked below and within the 2 supplied here.
  const std::vector<std::uint32_t> values = arbitrary_values(std::size_t(length) * count * 2, 61);
  std::string first_written;
  // One thread must come first, as its output is what the other run is compared with.
  for (const auto& [threads, block] : {std::pair<std::size_t, std::size_t>{1, 7}, {4, 50}}) {
    script_random(values);
    std::ostringstream sink;
    EXPECT_TRUE(stream_passwords(sink, pool, length, count, {threads, block, 4 * threads}, rules_for(pool, true, {})));
    const std::size_t drawn = values.size() - scripted_values_left();
    EXPECT_GT(drawn, std::size_t(length) * count * 3 / 2) << "a third of the passwords or more dropped";
    const std::string written = sink.str();
    std::istringstream lines(written);
    std::size_t lines_read = 0;
    for (std::string line; std::getline(lines, line); ++lines_read) {
      // A piece of a dropped password that had gone out would run on into the next line and make
      // it too long.
      ASSERT_EQ(line.size(), std::size_t(length)) << "line " << lines_read << ", " << threads << " threads";
      ASSERT_EQ(classes_in(line), classes_in(pool)) << "line " << lines_read << ", " << threads << " threads";
    }
    EXPECT_EQ(lines_read, std::size_t(count)) << threads << " threads";
    if (threads == 1) first_written = written;
    // Compared as a bool, so that a mismatch does not print both megabyte texts.
    EXPECT_TRUE(written == first_written) << threads << " threads write other passwords than one";
  }
}

}  // namespace
}  // namespace veltrane
