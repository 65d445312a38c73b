/*
 * Checks the passphrase writer against a reference that works from the same random values. A test
 * loads a script of values, streams into a string and compares the text with the reference's; the
 * count of values left then shows what the writer took. A run uses the script up, so it is loaded
 * again before each one compared. The last test swaps the string for a stream buffer that keeps
 * only sizes.
 */
#include "output/passphrase_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>

#include "reference_passphrases.h"
#include "reference_passwords.h"
#include "scripted_random.h"
#include "words/word_lists.h"

namespace veltrane {
namespace {

using veltrane_test::as_lines;
using veltrane_test::reference_passphrases;
using veltrane_test::reference_passphrases_drawn;
using veltrane_test::script_random;
using veltrane_test::scripted_values_left;
using veltrane_test::values_with_rejections;

// Gives lists whose size need not divide 2^32, so that there are values to reject: 5 words leave 1
// over, 300 leave 196. A size above the list's would add empty words.
std::vector<std::string> first_words(const std::string& list, std::size_t size) {
  std::vector<std::string> words = built_in_words(list);
  words.resize(size);
  return words;
}

TEST(stream_passphrases, draws_every_word_as_the_reference_with_rejected_values_alone_and_on_threads) {
  const struct {
    std::vector<std::string> words;
    const char* separator;
    std::int32_t length;
    std::int32_t count;
    stream_shape shape;
  } cases[] = {
      {{"alpha", "beta"}, "-", 3, 20, {1, 7, 1}},  // two words: no value rejected
      {first_words("en", 5), "", 6, 40, {1, 4, 1}},
      {first_words("en", 5), " + ", 6, 40, {3, 5, 18}},
      {first_words("ja", 300), "7", 4, 50, {4, 13, 24}},
      {built_in_words("ja"), "-", 6, 30, {4, 64, 24}},  // 2048 words: no value rejected
      {built_in_words("en"), "\xe3\x83\xbb", 7, 20, {5, 16, 30}},
      {built_in_words("en"), "--", 3, 9, {1, 512, 1}},
      {first_words("en", 3), "-", 200, 3, {2, 16, 4}},  // blocks far shorter than a line
  };
  std::uint64_t seed = 17;
  for (const auto& each : cases) {
    // A rejected value before every seventh word, two before every third of those.
    const std::vector<std::uint32_t> values =
        values_with_rejections(static_cast<std::uint32_t>(each.words.size()), 0, each.length, each.count, 7, ++seed);
    script_random(values);
    std::ostringstream sink;
    ASSERT_TRUE(stream_passphrases(sink, each.words, each.separator, "", each.length, each.count, each.shape));
    // The reference gets the rejected values too and has to pass over the same ones, so a writer
    // that used one would differ.
    EXPECT_EQ(sink.str(), as_lines(reference_passphrases(each.words, each.separator, each.length, each.count, values)))
        << each.words.size() << " words, " << each.shape.threads << " threads, blocks of " << each.shape.block_draws;
    EXPECT_EQ(scripted_values_left(), 0u) << "every value, the rejected ones too, and none ahead";
  }
}

TEST(stream_passphrases, writes_empty_lines_for_no_words_and_nothing_for_no_passphrases) {
  script_random({});
  std::ostringstream sink;
  EXPECT_TRUE(stream_passphrases(sink, {"alpha", "beta"}, "-", "", 0, 3, {1, 16, 1}));
  EXPECT_TRUE(stream_passphrases(sink, {"alpha", "beta"}, "-", "", 4, 0, {1, 16, 1}));
  EXPECT_TRUE(stream_passphrases(sink, {"alpha", "beta"}, "-", "0123", 0, 2, {1, 16, 1}));
  // The sink gathers all three calls: 3 line ends for length 0, none for count 0, then 2 more,
  // since a passphrase without words has no separator to draw either.
  EXPECT_EQ(sink.str(), "\n\n\n\n\n");
  // No words: nothing to draw from, and nothing drawn.
  EXPECT_TRUE(stream_passphrases(sink, {}, "-", "0123", 4, 3, {1, 16, 1}));
  // Still the same five: an empty list gives no lines, though 3 were asked for, and counts as
  // success.
  EXPECT_EQ(sink.str(), "\n\n\n\n\n");
}

// A passphrase of n words now takes 2n - 1 draws, words and separators in turn. With 6 words that
// is 11, so, rejections aside, the block of 4 that starts at draw 12 opens with the second draw of
// the next line, a separator, while the one at draw 0 opens with a word.
TEST(stream_passphrases, draws_each_separator_after_its_word_with_rejected_values_alone_and_on_threads) {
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
    // Which values are rejected depends on what is drawn: 2^32 leaves 1 over for 5 words but 6 for
    // 10 characters, so the script needs both sizes.
    const std::uint32_t characters = static_cast<std::uint32_t>(std::string(each.characters).size());
    // A value rejected for its place before every fifth word or separator.
    const std::vector<std::uint32_t> values = values_with_rejections(static_cast<std::uint32_t>(each.words.size()),
                                                                     characters, each.length, each.count, 5, ++seed);
    script_random(values);
    std::ostringstream sink;
    // The fixed separator is passed as well but not given to the reference, so the texts agree
    // only if the drawn characters take its place.
    ASSERT_TRUE(stream_passphrases(sink, each.words, "-", each.characters, each.length, each.count, each.shape));
    EXPECT_EQ(sink.str(),
              as_lines(reference_passphrases_drawn(each.words, each.characters, each.length, each.count, values)))
        << each.words.size() << " words, " << each.characters << ", " << each.shape.threads << " threads, blocks of "
        << each.shape.block_draws;
    EXPECT_EQ(scripted_values_left(), 0u) << "the values of the words and separators, the rejected ones too, in order";
  }
}

// A sink that notes how much it was handed in all and at most at once.
class noted_writes : public std::streambuf {
 public:
  std::size_t largest = 0;
  std::size_t total = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize size) override {
    largest = std::max(largest, static_cast<std::size_t>(size));
    total += static_cast<std::size_t>(size);
    return size;
  }
  // No buffer is set, so a byte put singly lands here and counts as a write of one. Returning eof
  // would mean failure.
  int_type overflow(int_type byte) override {
    largest = std::max<std::size_t>(largest, 1);
    ++total;
    return traits_type::not_eof(byte);
  }
};

TEST(stream_passphrases, hands_a_long_passphrase_on_in_pieces_as_it_is_drawn) {
  const std::vector<std::string> words = built_in_words("en");
  std::size_t longest = 0;
  for (const std::string& word : words) longest = std::max(longest, word.size());
  const std::int32_t length = 300000;
  for (const char* characters : {"", "0123456789"}) {
    for (const stream_shape shape : {stream_shape{1, 8192, 1}, stream_shape{4, 2048, 24}}) {
      // One passphrase takes 300000 words and at most 299999 separators; of the 600100 values at
      // least 101 are spare for rejected ones.
      script_random(veltrane_test::arbitrary_values(2 * length + 100, 5));
      noted_writes noted;
      std::ostream sink(&noted);
      ASSERT_TRUE(stream_passphrases(sink, words, "-", characters, length, 1, shape));
      // Every word, its separator and the line end: one line, written in
      // pieces no larger than a chunk and the draw that filled it.
      EXPECT_GT(noted.total, std::size_t(length) * 4);
      // A writer that gathered the whole line, over 1200000 bytes by the check above, would break
      // this bound. The 4 bytes leave room for what a draw adds besides its word.
      EXPECT_LE(noted.largest, output_chunk + longest + 4) << shape.threads << " threads, separators " << characters;
    }
  }
}

}  // namespace
}  // namespace veltrane
