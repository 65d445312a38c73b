#include "console/program_message.h"

#include <algorithm>
#include <vector>

#include "console/console_texts.h"
#include "console/text_columns.h"
#include "console/text_language.h"

namespace veltrane {

namespace {

// A run of a line between spaces (outside double quotes), with the spaces
// before it, and its pieces: where Japanese may break it, between two
// full-width characters, it is cut into pieces that are never broken.
struct chunk {
  std::string spaces;
  std::vector<std::string> pieces;
};

// Whether `character` is one of the characters of `set`, a text in the same
// encoding.
bool is_one_of(const std::string& character, const std::string& set) {
  for (std::size_t at = 0; at < set.size(); at += character_size(set, at)) {
    if (set.compare(at, character_size(set, at), character) == 0) return true;
  }
  return false;
}

bool is_full_width(const std::string& character) { return text_columns(character) == 2; }

// The chunks of `line`; spaces it begins with are the first chunk's.
std::vector<chunk> chunks_of(const std::string& line) {
  const std::string before_none = no_break_before();
  const std::string after_none = no_break_after();
  std::vector<chunk> chunks(1, chunk{std::string(), {std::string()}});
  bool quoted = false;
  std::string previous;
  for (std::size_t at = 0; at < line.size();) {
    const std::string character = line.substr(at, character_size(line, at));
    at += character.size();
    std::vector<std::string>& pieces = chunks.back().pieces;
    if (character == " " && !quoted && !pieces.back().empty()) {
      chunks.push_back(chunk{" ", {std::string()}});
      while (at < line.size() && line[at] == ' ') chunks.back().spaces += line[at++];
      previous.clear();
      continue;
    }
    if (!quoted && !pieces.back().empty() && is_full_width(previous) && is_full_width(character) &&
        !is_one_of(character, before_none) && !is_one_of(previous, after_none)) {
      pieces.emplace_back();
    }
    if (character == "\"") quoted = !quoted;
    pieces.back() += character;
    previous = character;
  }
  return chunks;
}

std::string joined(const std::vector<std::string>& pieces) {
  std::string text;
  for (const std::string& piece : pieces) text += piece;
  return text;
}

// One line of a text, broken into lines of at most `width` columns: a chunk
// that does not fit begins a new line, and one wider than a line is broken
// between its pieces.
std::string wrapped_line(const std::string& line, std::size_t width) {
  if (text_columns(line) <= width) return line;
  std::string lines;
  std::string current;
  bool first = true;
  for (const chunk& next : chunks_of(line)) {
    const std::string text = joined(next.pieces);
    std::string spaces = first ? std::string() : next.spaces;
    if (first) current = next.spaces;
    first = false;
    if (text_columns(current + spaces + text) <= width) {
      current += spaces + text;
      continue;
    }
    if (text_columns(text) <= width) {
      lines += current + "\n";
      current = text;
      continue;
    }
    for (const std::string& piece : next.pieces) {
      if (!current.empty() && text_columns(current + spaces + piece) > width) {
        lines += current + "\n";
        current.clear();
        spaces.clear();
      }
      current += spaces + piece;
      spaces.clear();
    }
  }
  return lines + current;
}

}  // namespace

std::string wrapped(const std::string& text, std::size_t width) {
  std::string lines;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines += wrapped_line(text.substr(at, end - at), width);
    if (end < text.size()) lines += "\n";
    at = end + 1;
  }
  return lines;
}

std::string program_message(const std::string& sentence) { return wrapped("veltrane: " + sentence); }

std::string dialogue_line(const std::string& sentence) {
  std::string line = sentence;
  // An English sentence; a Japanese text, whatever letters it begins with, stays as it is.
  const bool english = chosen_text_language() == text_language::english;
  if (english && !line.empty() && line[0] >= 'a' && line[0] <= 'z') line[0] = static_cast<char>(line[0] - 'a' + 'A');
  return wrapped(line);
}

}  // namespace veltrane
