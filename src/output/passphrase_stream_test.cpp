/*
 * Compares the passphrase writer, byte for byte, with a plain reference fed the same scripted
 * random values, first with a fixed separator and then with drawn ones. Each comparison scripts
 * exactly as many values as the passphrases need, runs the writer, then checks both the text and
 * that the script is used up. A value skipped, used twice or taken ahead of need therefore shows.
 * The script is shared state, so script_random has to come before the writer in every test.
 */
#include "output/passphrase_stream.h"

#include <gtest/gtest.h>

#include <sstream>

#include "reference_passphrases.h"
#include "reference_passwords.h"
#include "scripted_random.h"
#include "words/word_lists.h"

namespace veltrane {
namespace {

using veltrane_test::arbitrary_values;
using veltrane_test::as_lines;
using veltrane_test::reference_passphrases;
using veltrane_test::script_random;
using veltrane_test::scripted_values_left;

// `size` must not exceed the list's own: resize would fill up with empty words rather than fail.
std::vector<std::string> first_words(const std::string& list, std::size_t size) {
  std::vector<std::string> words = built_in_words(list);
  words.resize(size);
  return words;
}

TEST(stream_passphrases, equals_the_per_word_procedure_alone_and_on_threads_at_every_block_boundary) {
  const struct {
    std::vector<std::string> words;
    const char* separator;
    std::int32_t length;
    std::int32_t count;
    stream_shape shape;
  } cases[] = {
      {{"alpha", "beta"}, "-", 3, 20, {1, 7, 1}},       {first_words("en", 5), "", 6, 40, {1, 4, 1}},
      {first_words("en", 5), " + ", 6, 40, {3, 5, 18}}, {first_words("ja", 300), "7", 4, 50, {4, 13, 24}},
      {built_in_words("ja"), "-", 6, 30, {4, 64, 24}},  {built_in_words("en"), "\xe3\x83\xbb", 7, 20, {5, 16, 30}},
      {built_in_words("en"), "--", 3, 9, {1, 512, 1}},
  };
  std::uint64_t seed = 17;
  for (const auto& each : cases) {
    // One value per word and none for the fixed separator: 3 words in 20 passphrases take 60.
    // Raising the seed gives every case values of its own.
    const std::vector<std::uint32_t> values = arbitrary_values(std::size_t(each.length) * each.count, ++seed);
    script_random(values);
    std::ostringstream sink;
    ASSERT_TRUE(stream_passphrases(sink, each.words, each.separator, "", each.length, each.count, each.shape));
    EXPECT_EQ(sink.str(), as_lines(reference_passphrases(each.words, each.separator, each.length, each.count, values)))
        << each.words.size() << " words, " << each.shape.threads << " threads, blocks of "
        << each.shape.block_characters;
    EXPECT_EQ(scripted_values_left(), 0u);
  }
}

TEST(stream_passphrases, writes_empty_lines_for_no_words_and_nothing_for_no_passphrases) {
  script_random({});
  std::ostringstream sink;
  EXPECT_TRUE(stream_passphrases(sink, {"alpha", "beta"}, "-", "", 0, 3, {1, 16, 1}));
  EXPECT_TRUE(stream_passphrases(sink, {"alpha", "beta"}, "-", "", 4, 0, {1, 16, 1}));
  EXPECT_TRUE(stream_passphrases(sink, {"alpha", "beta"}, "-", "0123", 0, 2, {1, 16, 1}));
  // Three line ends for length 0, none for count 0, then two for length 0 with separator
  // characters: five in all, with an empty script to draw from.
  EXPECT_EQ(sink.str(), "\n\n\n\n\n");
}

TEST(stream_passphrases, draws_each_separator_after_its_word_alone_and_on_threads_at_every_block_boundary) {
  const struct {
    std::vector<std::string> words;
    const char* characters;
    std::int32_t length;
    std::int32_t count;
    stream_shape shape;
  } cases[] = {
      {{"alpha", "beta"}, "0123456789", 3, 20, {1, 7, 1}},
      {first_words("en", 5), "!#", 6, 40, {1, 4, 1}},  // blocks shorter than a line, both parities
      {first_words("en", 5), "0123456789", 6, 40, {3, 5, 18}},
      {first_words("ja", 300), "7", 4, 50, {4, 13, 24}},                 // one character: always it
      {built_in_words("ja"), "0123456789!@#$%^&*", 6, 30, {4, 64, 24}},  // more separators than a line has
      {built_in_words("en"), "-+=", 7, 20, {5, 16, 30}},
      {built_in_words("en"), "0123456789", 2, 9, {1, 512, 1}},
      {first_words("en", 3), " ~", 1, 9, {1, 4, 1}},  // one word: no separator drawn
  };
  std::uint64_t seed = 91;
  for (const auto& each : cases) {
    // A passphrase of n words has n - 1 separators, each with its own value: 3 words take 5
    // values, so 20 passphrases take 100. Length 0 is kept apart because 2 * 0 - 1 would be
    // negative.
    const std::size_t drawn = std::size_t(each.length > 1 ? 2 * each.length - 1 : each.length) * each.count;
    const std::vector<std::uint32_t> values = arbitrary_values(drawn, ++seed);
    script_random(values);
    std::ostringstream sink;
    // A fixed separator is passed too, but the reference is not given it: the texts agree only if
    // the characters take its place.
    ASSERT_TRUE(stream_passphrases(sink, each.words, "-", each.characters, each.length, each.count, each.shape));
    EXPECT_EQ(sink.str(), as_lines(veltrane_test::reference_passphrases_drawn(each.words, each.characters, each.length,
                                                                              each.count, values)))
        << each.words.size() << " words, " << each.characters << ", " << each.shape.threads << " threads, blocks of "
        << each.shape.block_characters;
    EXPECT_EQ(scripted_values_left(), 0u) << "one value per word and per separator, none ahead";
  }
}

}  // namespace
}  // namespace veltrane
