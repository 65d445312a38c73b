#include "words/word_lists.h"

#include <string_view>
#include <unordered_set>

#include "console/exit_status.h"
#include "policy/look_alikes.h"
#include "words/built_in_lists.h"
#include "words/word_file.h"
#include "words/words_texts.h"

namespace veltrane {

namespace {

// A list the program holds: its name, its words and what the help says of it.
struct built_in_list {
  const char* name;
  const char* words;
  const std::size_t* count;
  const char* (*description)();
};

const built_in_list built_in_lists[] = {
    {"ja", ja_words, &ja_word_count, ja_list_description},
    {"en", en_words, &en_word_count, en_list_description},
};

const built_in_list* find_built_in_list(const std::string& name) {
  for (const built_in_list& list : built_in_lists) {
    if (name == list.name) return &list;
  }
  return nullptr;
}

// The words of a built-in list's text, each ended by a line feed.
std::vector<std::string> split_lines(std::string_view text, std::size_t count) {
  std::vector<std::string> words;
  words.reserve(count);
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    words.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return words;
}

bool holds_look_alike(const std::string& word) { return word.find_first_of(look_alikes) != std::string::npos; }

}  // namespace

const std::vector<std::string>& built_in_list_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> each;
    for (const built_in_list& list : built_in_lists) each.emplace_back(list.name);
    return each;
  }();
  return names;
}

bool names_built_in_list(const std::string& name) { return find_built_in_list(name) != nullptr; }

const char* built_in_list_description(const std::string& name) {
  const built_in_list* list = find_built_in_list(name);
  return list == nullptr ? "" : list->description();
}

std::vector<std::string> built_in_words(const std::string& name) {
  const built_in_list* list = find_built_in_list(name);
  return list == nullptr ? std::vector<std::string>() : split_lines(list->words, *list->count);
}

std::vector<std::string> words_of_list(const std::string& name) {
  return names_built_in_list(name) ? built_in_words(name) : read_word_file(name);
}

std::vector<std::string> printed_words(const std::vector<std::string>& words, bool capitalize, bool no_look_alikes) {
  std::vector<std::string> printed;
  std::unordered_set<std::string> seen;
  for (std::string word : words) {
    if (capitalize && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
    if (no_look_alikes && holds_look_alike(word)) continue;
    if (seen.insert(word).second) printed.push_back(std::move(word));
  }
  if (printed.size() < 2) throw usage_error(printed_words_too_few());
  return printed;
}

}  // namespace veltrane
