#include "words/passphrase_lines.h"

#include <numeric>
#include <utility>

#include "console/console_streams.h"

namespace veltrane {

namespace {

constexpr std::size_t output_chunk = 1 << 16;

}  // namespace

passphrase_lines::passphrase_lines(std::ostream& sink, const std::vector<std::string>& words, std::string separator,
                                   std::uint32_t length)
    : sink_(sink),
      words_(words),
      separator_(std::move(separator)),
      length_(length),
      arrangement_(words.size()),
      scratch_(words.size()) {
  std::iota(arrangement_.begin(), arrangement_.end(), 0u);
}

bool passphrase_lines::spill(std::size_t at_least) {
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
  for (std::size_t p = 0; p < arrangement_.size(); ++p) scratch_[p] = arrangement_[composition[p]];
  arrangement_.swap(scratch_);
  return true;
}

bool passphrase_lines::flush() { return spill(0); }

}  // namespace veltrane
