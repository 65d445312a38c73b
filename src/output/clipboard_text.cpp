/*
 * Works out how many bytes a copy may take and gathers its text under a limit. The size functions
 * need only lengths and counts, so a job can be refused before it is drawn; their sums stop at the
 * largest 64-bit value instead of wrapping to a small one that would pass a limit check. The
 * buffer then enforces its limit on the real text.
 */
#include "output/clipboard_text.h"

#include <algorithm>

namespace veltrane {

namespace {

constexpr std::uint64_t most = ~std::uint64_t(0);

// a x b, or the most a 64-bit count holds when that is more.
std::uint64_t product(std::uint64_t a, std::uint64_t b) { return a != 0 && b > most / a ? most : a * b; }

std::uint64_t sum(std::uint64_t a, std::uint64_t b) { return b > most - a ? most : a + b; }

// The bytes of `count` lines of at most `line` bytes each, joined; the most
// a 64-bit count holds for more.
std::uint64_t joined_bytes(std::uint64_t line, std::int32_t count) {
  // Without this, no lines would give 0 - 1, which wraps to the largest value.
  if (count <= 0) return 0;
  // Each line is counted with a line feed and the last one is taken off below: 3 lines of 8 bytes
  // give 3 x 9 - 1 = 26.
  const std::uint64_t lines = product(std::uint64_t(count), sum(line, 1));
  return lines == most ? most : lines - 1;
}

// The bytes of the longest UTF-8 character of `characters`.
std::uint64_t longest_character(const std::string& characters) {
  std::uint64_t longest = 0, current = 0;
  for (unsigned char byte : characters) {
    // A continuation byte (10xxxxxx) extends the current character and any other byte starts one,
    // so E2 82 AC counts 1, 2, 3.
    current = (byte & 0xC0) == 0x80 ? current + 1 : 1;
    longest = std::max(longest, current);
  }
  return longest;
}

}  // namespace

clipboard_text_buffer::int_type clipboard_text_buffer::overflow(int_type c) {
  // An end-of-file argument carries no byte to store, so it must be answered with a value that
  // does not signal failure.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize clipboard_text_buffer::xsputn(const char* bytes, std::streamsize size) {
  // A write that does not fit is refused whole, leaving the text as it was.
  if (size < 0 || text_.size() + std::uint64_t(size) > limit_) return 0;
  text_.append(bytes, static_cast<std::size_t>(size));
  return size;
}

std::uint64_t copied_password_bytes(std::int32_t length, std::int32_t count) {
  return joined_bytes(length > 0 ? std::uint64_t(length) : 0, count);
}

std::uint64_t copied_passphrase_bytes_at_most(const std::vector<std::string>& words, const std::string& separator,
                                              const std::string& separator_characters, std::int32_t length,
                                              std::int32_t count) {
  if (length <= 0) return joined_bytes(0, count);
  std::uint64_t longest_word = 0;
  for (const std::string& word : words) longest_word = std::max<std::uint64_t>(longest_word, word.size());
  const std::uint64_t gap = separator_characters.empty() ? separator.size() : longest_character(separator_characters);
  const std::uint64_t words_in_line = std::uint64_t(length);
  return joined_bytes(sum(product(words_in_line, longest_word), product(words_in_line - 1, gap)), count);
}

bool is_ascii(const std::string& pool) {
  return std::all_of(pool.begin(), pool.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace veltrane
