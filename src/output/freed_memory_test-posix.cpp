// What the writers leave in the memory they free. This program replaces the
// global operator new and delete: while a test watches, every block given
// back is searched, before it is freed, for the passwords the writer has
// just written and for the random values it read. (Memory the writers never
// free, such as a thread's stack, is beyond its sight.)

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <new>
#include <ostream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "output/passphrase_stream.h"
#include "output/password_stream.h"
#include "policy/class_rules.h"
#include "pool/symbols.h"
#include "scripted_random.h"

namespace {

// What the watch looks for; set while no test watches. The random values
// are looked for two at a time, as the writer keeps them, in the order read:
// a single 32-bit value would turn up by chance in other blocks.
struct watched_secrets {
  std::vector<std::string> texts;
  std::vector<std::uint64_t> value_pairs;  // sorted
  // Two numbers in a row as a 32-bit pair and as a 64-bit one (the words'
  // places in their list), sorted.
  std::vector<std::uint64_t> number_pairs;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> wide_number_pairs;
};

watched_secrets secrets;
std::atomic<bool> watching{false};
std::atomic<std::size_t> blocks_seen{0};
std::atomic<std::size_t> blocks_with_secrets{0};

bool holds_a_secret(const unsigned char* block, std::size_t size) {
  for (const std::string& text : secrets.texts) {
    if (!text.empty() && memmem(block, size, text.data(), text.size()) != nullptr) return true;
  }
  for (std::size_t at = 0; at + 8 <= size; at += 4) {
    std::uint64_t pair = 0;
    std::memcpy(&pair, block + at, 8);
    if (std::binary_search(secrets.value_pairs.begin(), secrets.value_pairs.end(), pair)) return true;
    if (std::binary_search(secrets.number_pairs.begin(), secrets.number_pairs.end(), pair)) return true;
  }
  for (std::size_t at = 0; at + 16 <= size; at += 8) {
    std::pair<std::uint64_t, std::uint64_t> pair;
    std::memcpy(&pair.first, block + at, 8);
    std::memcpy(&pair.second, block + at + 8, 8);
    if (std::binary_search(secrets.wide_number_pairs.begin(), secrets.wide_number_pairs.end(), pair)) return true;
  }
  return false;
}

// Each block is given out zeroed, so that no secret is left in it from an
// earlier use of its memory (the tests' own copies of the values are freed
// without being wiped), and behind a header that holds its size, so that
// only the bytes asked for are looked into.
constexpr std::size_t header_size = alignof(std::max_align_t);

void look_into(const unsigned char* block, std::size_t size) {
  if (!watching.load()) return;
  blocks_seen.fetch_add(1);
  if (holds_a_secret(block, size)) blocks_with_secrets.fetch_add(1);
}

}  // namespace

void* operator new(std::size_t size) {
  unsigned char* const block = static_cast<unsigned char*>(std::calloc(1, header_size + size));
  if (block == nullptr) throw std::bad_alloc();
  std::memcpy(block, &size, sizeof size);
  return block + header_size;
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* given) noexcept {
  if (given == nullptr) return;
  unsigned char* const block = static_cast<unsigned char*>(given) - header_size;
  std::size_t size = 0;
  std::memcpy(&size, block, sizeof size);
  look_into(block + header_size, size);
  std::free(block);
}
void operator delete[](void* block) noexcept { ::operator delete(block); }
void operator delete(void* block, std::size_t) noexcept { ::operator delete(block); }
void operator delete[](void* block, std::size_t) noexcept { ::operator delete(block); }

namespace veltrane {
namespace {

using veltrane_test::arbitrary_values;
using veltrane_test::script_random;

// A sink that keeps what it is given in room reserved ahead, allocating
// nothing while a test watches; it fails once `limit` bytes have come.
class kept_output : public std::streambuf {
 public:
  explicit kept_output(std::size_t limit) : limit_(limit) { kept_.reserve(limit); }
  const std::string& kept() const { return kept_; }

 protected:
  std::streamsize xsputn(const char* bytes, std::streamsize count) override {
    const std::size_t taken = std::min(static_cast<std::size_t>(count), limit_ - kept_.size());
    kept_.append(bytes, taken);
    return static_cast<std::streamsize>(taken);
  }
  int_type overflow(int_type byte) override {
    if (traits_type::eq_int_type(byte, traits_type::eof()) || kept_.size() == limit_) return traits_type::eof();
    kept_.push_back(traits_type::to_char_type(byte));
    return byte;
  }

 private:
  std::size_t limit_;
  std::string kept_;
};

// The lines of `text`, each at least `shortest` bytes long.
std::vector<std::string> lines_of(const std::string& text, std::size_t shortest) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end = 0; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    if (end - start >= shortest) lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// The numbers that stand for each line's parts (a passphrase's words by
// their places in the list) in the lines of `text`; none without `number_of`.
using numbering = std::function<std::vector<std::uint64_t>(const std::string& line)>;

// Runs `write` on a sink that fails after `limit` bytes, scripted with
// `values`, to learn what it writes; then runs it again, the same, watching
// the blocks freed for the lines (at least `shortest_line` long) the sink
// got, for the values, and for the numbers `number_of` gives for the lines,
// two in a row. Returns how many freed blocks held any of them.
template <typename writer>
std::size_t blocks_left_with_secrets(const std::vector<std::uint32_t>& values, std::size_t limit,
                                     std::size_t shortest_line, const writer& write,
                                     const numbering& number_of = nullptr) {
  script_random(values);
  kept_output output(limit);
  std::ostream sink(&output);
  write(sink);
  secrets.texts = lines_of(output.kept(), shortest_line);
  secrets.value_pairs.clear();
  for (std::size_t i = 0; i + 1 < values.size(); ++i) {
    secrets.value_pairs.push_back(values[i] | std::uint64_t(values[i + 1]) << 32);
  }
  std::sort(secrets.value_pairs.begin(), secrets.value_pairs.end());
  std::vector<std::uint64_t> numbers;
  for (const std::string& line : lines_of(output.kept(), 0)) {
    if (!number_of) break;
    for (const std::uint64_t number : number_of(line)) numbers.push_back(number);
  }
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
    // Two zeros in a row are in every block given out.
    if (numbers[i] == 0 && numbers[i + 1] == 0) continue;
    secrets.number_pairs.push_back(numbers[i] | numbers[i + 1] << 32);
    secrets.wide_number_pairs.emplace_back(numbers[i], numbers[i + 1]);
  }
  std::sort(secrets.number_pairs.begin(), secrets.number_pairs.end());
  std::sort(secrets.wide_number_pairs.begin(), secrets.wide_number_pairs.end());
  if (number_of) {
    EXPECT_GT(secrets.number_pairs.size(), 100u);
  }
  EXPECT_GT(secrets.texts.size(), 10u);
  script_random(values);
  kept_output again(limit);
  std::ostream second_sink(&again);
  blocks_seen = 0;
  blocks_with_secrets = 0;
  watching = true;
  write(second_sink);
  watching = false;
  EXPECT_EQ(again.kept(), output.kept());
  EXPECT_GT(blocks_seen.load(), 3u) << "the watch saw no buffers freed";
  secrets = {};
  return blocks_with_secrets.load();
}

TEST(freed_memory, holds_no_password_nor_random_value_once_the_writer_is_done) {
  const std::string pool = alphanumerics() + symbol_list;
  const struct {
    std::int32_t length;
    std::int32_t count;
    stream_shape shape;
    bool every_class;
    std::size_t limit;
  } cases[] = {
      {16, 3000, {1, 512, 1}, false, std::size_t(1) << 24},
      {16, 3000, {1, 512, 1}, true, std::size_t(1) << 24},
      {100, 2000, {4, 512, 24}, false, std::size_t(1) << 24},
      // The sink fails with blocks read ahead and not yet walked.
      {100, 2000, {4, 512, 24}, false, 70000},
      {20, 4000, {3, 600, 18}, true, std::size_t(1) << 24},
  };
  for (const auto& each : cases) {
    const std::size_t characters = std::size_t(each.length) * std::size_t(each.count);
    const std::vector<std::uint32_t> values = arbitrary_values(characters * 2, characters);
    EXPECT_EQ(blocks_left_with_secrets(values, each.limit, static_cast<std::size_t>(each.length),
                                       [&](std::ostream& sink) {
                                         stream_passwords(sink, pool, each.length, each.count, each.shape,
                                                          rules_for(pool, each.every_class, {}));
                                       }),
              0u)
        << each.length << " x " << each.count << " on " << each.shape.threads << " threads";
  }
}

TEST(freed_memory, holds_no_passphrase_nor_word_place_nor_random_value_once_the_writer_is_done) {
  std::vector<std::string> words;
  std::map<std::string, std::uint64_t> place_of;
  for (std::uint64_t i = 0; i < 3000; ++i) {
    words.push_back("word" + std::to_string(i * 7919 % 100000));
    place_of[words.back()] = i;
  }
  const std::string separators = "!#%&*+=?@^~";
  // The places of a line's words, which the separators (fixed or drawn) part.
  const numbering word_places = [&](const std::string& line) {
    std::vector<std::uint64_t> places;
    std::size_t start = 0;
    for (std::size_t end = 0; end <= line.size(); ++end) {
      if (end < line.size() && separators.find(line[end]) == std::string::npos && line[end] != '-') continue;
      const auto found = place_of.find(line.substr(start, end - start));
      if (found != place_of.end()) places.push_back(found->second);
      start = end + 1;
    }
    return places;
  };
  const struct {
    stream_shape shape;
    std::size_t limit;
    const char* separator_characters;  // drawn between the words, when not empty
  } cases[] = {
      {{1, 64, 1}, std::size_t(1) << 24, ""},
      {{4, 32, 24}, std::size_t(1) << 24, ""},
      {{4, 32, 24}, 9000, ""},
      {{1, 64, 1}, std::size_t(1) << 24, "!#%&*+=?@^~"},
      {{4, 32, 24}, std::size_t(1) << 24, "!#%&*+=?@^~"},
  };
  for (const auto& each : cases) {
    // Six words and, when drawn, five separators a line; more values than
    // those, for the values rejected.
    const std::vector<std::uint32_t> values = arbitrary_values(2 * 11 * 400, each.shape.threads);
    EXPECT_EQ(blocks_left_with_secrets(
                  values, each.limit, 20,
                  [&](std::ostream& sink) {
                    stream_passphrases(sink, words, "-", each.separator_characters, 6, 400, each.shape);
                  },
                  word_places),
              0u)
        << each.shape.threads << " threads, output cut at " << each.limit << ", separators "
        << each.separator_characters;
  }
}

}  // namespace
}  // namespace veltrane
