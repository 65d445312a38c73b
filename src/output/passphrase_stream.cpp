#include "output/passphrase_stream.h"

#include <algorithm>
#include <utility>

#include "console/console_streams.h"
#include "os/secret_memory.h"
#include "os/usable_cpus.h"
#include "output/clipboard_text.h"
#include "output/deliver.h"
#include "shuffle/uniform_draw.h"

namespace veltrane {

namespace {

// The passphrase lines: draws each word (and each drawn separator) from the
// next values as they come, writes it into the chunk at once and hands the
// chunk on whenever it is full, so that a line of any length takes no more
// memory than a short one. A rejected value draws nothing: the next value
// is taken for the same place.
struct passphrase_lines {
  passphrase_lines(std::ostream& sink, const std::vector<std::string>& list, std::string joined_by,
                   std::uint32_t words_per_line, std::string drawn_from)
      : chunk{sink, write_utf8_data},
        words(list),
        separator(std::move(joined_by)),
        separator_characters(std::move(drawn_from)),
        word_range(uniform_range_of(static_cast<std::uint32_t>(std::max<std::size_t>(list.size(), 1)))),
        separator_range(
            uniform_range_of(static_cast<std::uint32_t>(std::max<std::size_t>(separator_characters.size(), 1)))),
        drawn(!separator_characters.empty()),
        per_line(drawn ? 2 * words_per_line - 1 : words_per_line) {}

  line_chunk chunk;
  const std::vector<std::string>& words;
  const std::string separator;             // between two words, unless drawn
  const std::string separator_characters;  // what a drawn separator is one of
  const uniform_range word_range;
  const uniform_range separator_range;
  const bool drawn;              // whether the separators are drawn
  const std::uint32_t per_line;  // the draws of a line: its words and drawn separators
  std::uint32_t column = 0;      // the draws made of the current line
  std::uint64_t made = 0;        // the draws made
};

// Whether the separators are drawn: when characters are given for them and
// a passphrase has two words or more.
bool draws_separators(const std::string& separator_characters, std::int32_t length) {
  return !separator_characters.empty() && length >= 2;
}

// The draws of a passphrase: its words, and the separators between them
// when those are drawn.
std::uint64_t draws_per_line(const std::string& separator_characters, std::int32_t length) {
  if (length <= 0) return 0;
  return draws_separators(separator_characters, length) ? 2 * std::uint64_t(length) - 1 : std::uint64_t(length);
}

void append(wiped_vector<char>& chunk, const std::string& text) { chunk.insert(chunk.end(), text.begin(), text.end()); }

// Draws from one value the next word, or the next separator where those are
// drawn (the odd places of a line), and writes it; nothing for a value
// rejected. False once the sink fails.
bool draw_from(passphrase_lines& lines, std::uint32_t value) {
  const bool separator_place = lines.drawn && lines.column % 2 == 1;
  std::uint32_t entry = 0;
  if (!draw_uniform(separator_place ? lines.separator_range : lines.word_range, value, entry)) return true;
  wiped_vector<char>& bytes = lines.chunk.bytes;
  if (separator_place) {
    bytes.push_back(lines.separator_characters[entry]);
  } else {
    if (!lines.drawn && lines.column != 0) append(bytes, lines.separator);
    append(bytes, lines.words[entry]);
  }
  ++lines.made;
  if (++lines.column == lines.per_line) {
    lines.column = 0;
    bytes.push_back('\n');
  }
  return bytes.size() < output_chunk || spill(lines.chunk, bytes.size(), 0);
}

bool emit_draws(passphrase_lines& lines, const block_of_draws& block) {
  for (const std::uint32_t value : block.values) {
    if (!draw_from(lines, value)) return false;
  }
  return true;
}

}  // namespace

bool stream_passphrases(std::ostream& sink, const std::vector<std::string>& words, const std::string& separator,
                        const std::string& separator_characters, std::int32_t length, std::int32_t count,
                        stream_shape shape, const value_source& source) {
  passphrase_lines lines(sink, words, separator, length > 0 ? static_cast<std::uint32_t>(length) : 0,
                         draws_separators(separator_characters, length) ? separator_characters : std::string());
  if (count <= 0 || words.empty()) return spill(lines.chunk, 0, 0);
  if (length <= 0) return write_empty_lines(lines.chunk, std::uint64_t(count));
  const std::uint64_t wanted = std::uint64_t(lines.per_line) * std::uint64_t(count);
  const block_lines formatter{[&](const block_of_draws& block) { return emit_draws(lines, block); },
                              [&] { return wanted - lines.made; }};
  return stream_blocks({lines.per_line, 0}, shape, formatter, source) &&
         spill(lines.chunk, lines.chunk.bytes.size(), 0);
}

outcome write_passphrases(const delivery& where, const std::vector<std::string>& words, const std::string& separator,
                          const std::string& separator_characters, std::int32_t length, std::int32_t count) {
  // The words and separators are UTF-8 text: only their number of bytes can
  // keep them out of the clipboard.
  refuse_what_cannot_be_copied(where,
                               copied_passphrase_bytes_at_most(words, separator, separator_characters, length, count));
  const std::uint64_t draws = count > 0 ? draws_per_line(separator_characters, length) * std::uint64_t(count) : 0;
  const stream_shape shape = shape_for(as_read_weight, draws, usable_cpus());
  return deliver(where, [&](std::ostream& sink) {
    return stream_passphrases(sink, words, separator, separator_characters, length, count, shape);
  });
}

}  // namespace veltrane
