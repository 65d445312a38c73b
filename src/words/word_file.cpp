#include "words/word_file.h"

#include <fstream>
#include <stdexcept>
#include <unordered_set>

#include "console/console_streams.h"
#include "console/program_arguments.h"
#include "words/words_texts.h"

namespace veltrane {

namespace {

constexpr char surrounding_blanks[] = " \t\r\n\v\f";

// A control character or white space: what no word may hold inside.
bool is_blank_or_control(char byte) {
  const unsigned char value = static_cast<unsigned char>(byte);
  return value <= 0x20 || value == 0x7f;
}

std::string quoted(const std::string& file_name) { return "\"" + argument_in_texts(file_name) + "\""; }

std::invalid_argument refusal(const std::string& file_name, const char* why) {
  return std::invalid_argument(word_file_head() + quoted(file_name) + why);
}

// `line` without the white space around it.
std::string trimmed(const std::string& line) {
  const std::size_t first = line.find_first_not_of(surrounding_blanks);
  if (first == std::string::npos) return std::string();
  return line.substr(first, line.find_last_not_of(surrounding_blanks) - first + 1);
}

}  // namespace

std::vector<std::string> read_word_list(std::istream& text, const std::string& file_name) {
  std::vector<std::string> words;
  std::unordered_set<std::string> seen;
  std::string line;
  for (std::size_t number = 1; std::getline(text, line); ++number) {
    const std::string word = trimmed(line);
    if (word.empty()) continue;
    for (char byte : word) {
      if (is_blank_or_control(byte)) {
        throw std::invalid_argument(word_file_head() + quoted(file_name) + word_file_line_head() +
                                    std::to_string(number) + word_file_inner_blank());
      }
    }
    if (seen.insert(word).second) words.push_back(word);
  }
  if (text.bad() || !text.eof()) throw refusal(file_name, word_file_unreadable());
  if (words.size() < 2) throw refusal(file_name, word_file_too_few());
  return words;
}

std::vector<std::string> read_word_file(const std::string& file_name) {
  std::ifstream file = open_argument_file(file_name);
  if (!file.is_open()) throw refusal(file_name, word_file_unreadable());
  return read_word_list(file, file_name);
}

}  // namespace veltrane
