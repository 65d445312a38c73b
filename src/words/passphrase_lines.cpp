/*
 * Builds passphrase lines in a buffer and hands it to the sink in large pieces. The emit calls
 * look words up through an arrangement that each block then reorders, so the output depends on the
 * order of the blocks. The place within a line also carries over between calls, so a block may end
 * in the middle of one. What remains in the buffer leaves only with flush().
 */
#include "words/passphrase_lines.h"

#include <numeric>
#include <utility>

#include "console/console_streams.h"

namespace veltrane {

namespace {

constexpr std::size_t output_chunk = 1 << 16;

}  // namespace

passphrase_lines::passphrase_lines(std::ostream& sink, const std::vector<std::string>& words, std::string separator,
                                   std::uint32_t length, std::string separator_characters)
    : sink_(sink),
      words_(words),
      separator_(std::move(separator)),
      length_(length),
      arrangement_(words.size()),
      scratch_(words.size()),
      separator_characters_(std::move(separator_characters)),
      separator_arrangement_(separator_characters_.size()),
      separator_scratch_(separator_characters_.size()) {
  std::iota(arrangement_.begin(), arrangement_.end(), 0u);
  std::iota(separator_arrangement_.begin(), separator_arrangement_.end(), 0u);
}

bool passphrase_lines::spill(std::size_t at_least) {
  // A chunk below the threshold counts as success. A larger one is cleared even when delivery
  // fails, so its bytes are not sent again.
  if (chunk_.size() < at_least) return true;
  const bool delivered = write_utf8_data(sink_, chunk_.data(), chunk_.size());
  chunk_.clear();
  return delivered;
}

bool passphrase_lines::emit_block(const std::uint32_t* sources, std::size_t count, const std::uint32_t* composition) {
  for (std::size_t j = 0; j < count; ++j) {
    if (column_ != 0) chunk_.append(separator_.data(), separator_.size());
    const std::string& word = words_[arrangement_[sources[j]]];
    chunk_.append(word.data(), word.size());
    if (++column_ == length_) {
      column_ = 0;
      chunk_ += '\n';
      if (!spill(output_chunk)) return false;
    }
  }
  // Must follow the loop: the block's sources are positions in the arrangement as it stood when
  // the block began.
  move_on(arrangement_, scratch_, composition);
  return true;
}

void passphrase_lines::move_on(wiped_vector<std::uint32_t>& arrangement, wiped_vector<std::uint32_t>& scratch,
                               const std::uint32_t* composition) {
  // Entries 5, 7, 9 with composition 2, 0, 1 become 9, 5, 7. Writing in place would overwrite
  // entries still to be read.
  for (std::size_t p = 0; p < arrangement.size(); ++p) scratch[p] = arrangement[composition[p]];
  arrangement.swap(scratch);
}

bool passphrase_lines::emit_joined_block(const std::uint32_t* word_sources, std::size_t words,
                                         const std::uint32_t* word_composition, const std::uint32_t* separator_sources,
                                         std::size_t separators, const std::uint32_t* separator_composition) {
  const std::uint32_t line = 2 * length_ - 1;
  std::size_t word = 0, separator = 0;
  // With length 3 a line is 5 pieces: words at 0, 2, 4, separators at 1, 3. The turn alone picks
  // the source read next, so both counts must fit where the last block stopped.
  while (word < words || separator < separators) {
    if (drawn_column_ % 2 == 0) {
      const std::string& drawn = words_[arrangement_[word_sources[word++]]];
      chunk_.append(drawn.data(), drawn.size());
    } else {
      chunk_ += separator_characters_[separator_arrangement_[separator_sources[separator++]]];
    }
    if (++drawn_column_ == line) {
      drawn_column_ = 0;
      chunk_ += '\n';
      if (!spill(output_chunk)) return false;
    }
  }
  move_on(arrangement_, scratch_, word_composition);
  move_on(separator_arrangement_, separator_scratch_, separator_composition);
  return true;
}

bool passphrase_lines::flush() { return spill(0); }

}  // namespace veltrane
