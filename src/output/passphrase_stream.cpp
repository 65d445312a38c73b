#include "output/passphrase_stream.h"

#include <numeric>
#include <utility>

#include "console/console_streams.h"
#include "os/secret_memory.h"
#include "os/usable_cpus.h"
#include "output/clipboard_text.h"
#include "output/deliver.h"

namespace veltrane {

namespace {

// A word walks the whole list, thousands of positions, so even a small job
// is worth the threads, and blocks of a few dozen words spread it over all
// of them: 6 x 1000 words of 7776 took a median 144 ms in blocks of 512 (12
// blocks), 126 ms in blocks of 100 (60 blocks), on 15 busy CPUs.
constexpr std::size_t smallest_word_block = 32;

// The passphrase lines: gathers passphrases into the chunk, `length` words
// a line, joined by the separator, or by a character of
// `separator_characters` drawn for each place between two words when those
// are given. It holds the arrangement the next word is read from, the index
// vector's entries, each naming a word of the list: the identity at first,
// then carried on from block to block of walks; and the separators'
// arrangement likewise.
struct passphrase_lines {
  passphrase_lines(std::ostream& sink, const std::vector<std::string>& list, std::string joined_by,
                   std::uint32_t words_per_line, std::string drawn_from)
      : chunk{sink, write_utf8_data},
        words(list),
        separator(std::move(joined_by)),
        length(words_per_line),
        arrangement(list.size()),
        scratch(list.size()),
        separator_characters(std::move(drawn_from)),
        separator_arrangement(separator_characters.size()),
        separator_scratch(separator_characters.size()) {
    std::iota(arrangement.begin(), arrangement.end(), 0u);
    std::iota(separator_arrangement.begin(), separator_arrangement.end(), 0u);
  }

  line_chunk chunk;
  const std::vector<std::string>& words;
  const std::string separator;
  const std::uint32_t length;
  std::uint32_t column = 0;  // words, or words and drawn separators, written of the line
  std::uint64_t written = 0;
  wiped_vector<std::uint32_t> arrangement;
  wiped_vector<std::uint32_t> scratch;
  const std::string separator_characters;
  wiped_vector<std::uint32_t> separator_arrangement;
  wiped_vector<std::uint32_t> separator_scratch;
};

void append(wiped_vector<char>& chunk, const std::string& text) { chunk.insert(chunk.end(), text.begin(), text.end()); }

// Ends the line once `line` of its draws are written, delivering the chunk
// when it is full; false when the sink fails.
bool end_of_line(passphrase_lines& lines, std::uint32_t line) {
  if (++lines.column != line) return true;
  lines.column = 0;
  ++lines.written;
  lines.chunk.bytes.push_back('\n');
  return spill(lines.chunk, lines.chunk.bytes.size(), output_chunk);
}

// Writes the words of a block of walks, joined by the separator: the word
// named by the entry at position values[j] of the arrangement, for each j in
// order; then carries the arrangement on.
bool emit_words(passphrase_lines& lines, const password_block& block) {
  for (const std::uint32_t source : block.values) {
    if (lines.column != 0) append(lines.chunk.bytes, lines.separator);
    append(lines.chunk.bytes, lines.words[lines.arrangement[source]]);
    if (!end_of_line(lines, lines.length)) return false;
  }
  carry_arrangement(lines.arrangement, lines.scratch, block.composition.data());
  return true;
}

// The same for a block of words and drawn separators taken in turn (word,
// separator, word, ...), each part with its sources and composition.
bool emit_words_and_separators(passphrase_lines& lines, const password_block& block) {
  const std::uint32_t line = 2 * lines.length - 1;
  std::size_t word = 0, separator = 0;
  while (word < block.words || separator < block.separator_values.size()) {
    if (lines.column % 2 == 0) {
      append(lines.chunk.bytes, lines.words[lines.arrangement[block.values[word++]]]);
    } else {
      const std::uint32_t drawn = lines.separator_arrangement[block.separator_values[separator++]];
      lines.chunk.bytes.push_back(lines.separator_characters[drawn]);
    }
    if (!end_of_line(lines, line)) return false;
  }
  carry_arrangement(lines.arrangement, lines.scratch, block.composition.data());
  carry_arrangement(lines.separator_arrangement, lines.separator_scratch, block.separator_composition.data());
  return true;
}

}  // namespace

bool stream_passphrases(std::ostream& sink, const std::vector<std::string>& words, const std::string& separator,
                        const std::string& separator_characters, std::int32_t length, std::int32_t count,
                        stream_shape shape) {
  // One word has no separator to draw.
  const bool drawn = !separator_characters.empty() && length >= 2;
  passphrase_lines lines(sink, words, separator, length > 0 ? static_cast<std::uint32_t>(length) : 0,
                         drawn ? separator_characters : std::string());
  if (count <= 0 || words.empty()) return spill(lines.chunk, 0, 0);
  if (length <= 0) return write_empty_lines(lines.chunk, std::uint64_t(count));
  // With drawn separators a line is its words and the separators between them.
  const line_draws draws{drawn ? 2 * lines.length - 1 : lines.length, static_cast<std::uint32_t>(words.size()),
                         drawn ? static_cast<std::uint32_t>(separator_characters.size()) : 0};
  const block_lines formatter{[&](const password_block& block) {
                                return drawn ? emit_words_and_separators(lines, block) : emit_words(lines, block);
                              },
                              [&] { return lines.written; }};
  return stream_blocks(draws, std::uint64_t(count), shape, formatter) &&
         spill(lines.chunk, lines.chunk.bytes.size(), 0);
}

std::int32_t write_passphrases(const delivery& where, const std::vector<std::string>& words,
                               const std::string& separator, const std::string& separator_characters,
                               std::int32_t length, std::int32_t count) {
  // The words and separators are UTF-8 text: only their number of bytes can
  // keep them out of the clipboard.
  refuse_what_cannot_be_copied(where,
                               copied_passphrase_bytes_at_most(words, separator, separator_characters, length, count));
  const std::uint64_t drawn = length > 0 && count > 0 ? std::uint64_t(length) * std::uint64_t(count) : 0;
  const stream_shape shape = shape_for(words.size(), drawn, usable_cpus(), smallest_word_block);
  return deliver(where, [&](std::ostream& sink) {
    return stream_passphrases(sink, words, separator, separator_characters, length, count, shape);
  });
}

}  // namespace veltrane
