#include "words/word_file.h"

#include <cerrno>
#include <fstream>
#include <functional>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "console/console_streams.h"
#include "console/exit_status.h"
#include "console/program_arguments.h"
#include "console/text_places.h"
#include "unicode/character_data.h"
#include "unicode/normal_form.h"
#include "unicode/utf8.h"
#include "words/words_texts.h"

namespace veltrane {

namespace {

constexpr char surrounding_blanks[] = " \t\r\n\v\f";
constexpr std::size_t read_piece = std::size_t(1) << 16;

std::string quoted(const std::string& file_name) { return "\"" + argument_in_texts(file_name) + "\""; }

// The refusal of a list by `why`, a text with the place {file}, and {line}
// for the line `number` that a refusal of a line names.
usage_error refusal(const std::string& file_name, const char* why, std::size_t number = 0) {
  return usage_error(with_values(why, {{"file", quoted(file_name)}, {"line", std::to_string(number)}}));
}

// A word with a character that does not show what it is, named with its line.
usage_error unprintable_refusal(const std::string& file_name, std::size_t number, char32_t character) {
  return usage_error(with_values(
      word_file_unprintable(),
      {{"file", quoted(file_name)}, {"line", std::to_string(number)}, {"character", code_point_name(character)}}));
}

// A list that cannot be read, with what the system said of it when it said anything.
usage_error unreadable(const std::string& file_name, int error_number) {
  if (error_number == 0) return refusal(file_name, word_file_unreadable());
  return usage_error(
      with_values(word_file_unreadable_why(),
                  {{"file", quoted(file_name)}, {"reason", std::generic_category().message(error_number)}}));
}

// `line` without the white space around it.
std::string_view trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(surrounding_blanks);
  if (first == std::string_view::npos) return std::string_view();
  return line.substr(first, line.find_last_not_of(surrounding_blanks) - first + 1);
}

bool starts_with(const std::string& text, const char* prefix, std::size_t size) {
  return text.compare(0, size, prefix, size) == 0;
}

// The words of a list as its lines come, within the bounds of a list. The
// set of words seen holds their places in the list, so each word is kept once.
class list_words {
 public:
  explicit list_words(const std::string& file_name)
      : file_name_(file_name), seen_(0, by_word{words_}, same_word{words_}) {}

  // Takes line `number` (without its line feed).
  void take(std::string_view line, std::size_t number) {
    const std::string_view word = trimmed(line);
    if (word.empty()) return;
    if (!decode_utf8(word, characters_)) throw refusal(file_name_, word_file_not_utf8(), number);
    for (const char32_t character : characters_) {
      if (is_unprintable(character)) throw unprintable_refusal(file_name_, number, character);
    }
    // Two spellings of one word are one word, in its composed form.
    const std::u32string composed = nfc(characters_);
    words_.push_back(composed == characters_ ? std::string(word) : utf8_of(composed));
    if (!seen_.insert(words_.size() - 1).second) {
      words_.pop_back();
    } else if (words_.size() > word_list_words_max) {
      throw refusal(file_name_, word_file_too_many_words());
    }
  }

  std::vector<std::string> done() {
    if (words_.size() < 2) throw refusal(file_name_, word_file_too_few());
    seen_.clear();
    return std::move(words_);
  }

 private:
  struct by_word {
    const std::vector<std::string>& words;
    std::size_t operator()(std::size_t at) const { return std::hash<std::string>()(words[at]); }
  };
  struct same_word {
    const std::vector<std::string>& words;
    bool operator()(std::size_t a, std::size_t b) const { return words[a] == words[b]; }
  };

  const std::string& file_name_;
  std::u32string characters_;  // of the word being taken
  std::vector<std::string> words_;
  std::unordered_set<std::size_t, by_word, same_word> seen_;
};

// Reads the next piece of `text` into `piece`, counting it into `read`;
// false at the end. A list larger than its bound, or a read that fails, is
// refused.
bool read_next(std::istream& text, std::string& piece, std::size_t& read, const std::string& file_name) {
  piece.resize(read_piece);
  errno = 0;
  text.read(&piece[0], static_cast<std::streamsize>(piece.size()));
  piece.resize(static_cast<std::size_t>(text.gcount()));
  if (text.bad() || (!text && !text.eof())) throw unreadable(file_name, errno);
  read += piece.size();
  if (read > word_list_size_max) throw refusal(file_name, word_file_too_large());
  return !piece.empty();
}

}  // namespace

std::vector<std::string> read_word_list(std::istream& text, const std::string& file_name) {
  list_words words(file_name);
  std::string piece;
  std::string line;
  std::size_t read = 0;
  std::size_t number = 1;
  bool first = true;
  while (read_next(text, piece, read, file_name)) {
    std::size_t from = 0;
    if (first) {
      // A read gives a whole piece unless the list ends first, so the marks are in the first.
      if (starts_with(piece, "\xff\xfe", 2) || starts_with(piece, "\xfe\xff", 2)) {
        throw refusal(file_name, word_file_utf16());
      }
      if (starts_with(piece, "\xef\xbb\xbf", 3)) from = 3;
      first = false;
    }
    for (std::size_t end = piece.find('\n', from); end != std::string::npos; end = piece.find('\n', from)) {
      line.append(piece, from, end - from);
      words.take(line, number++);
      line.clear();
      from = end + 1;
    }
    line.append(piece, from, std::string::npos);
  }
  if (!line.empty()) words.take(line, number);
  return words.done();
}

std::vector<std::string> read_word_file(const std::string& file_name) {
  errno = 0;
  std::ifstream file = open_argument_file(file_name);
  if (!file.is_open()) throw unreadable(file_name, errno);
  return read_word_list(file, file_name);
}

}  // namespace veltrane
