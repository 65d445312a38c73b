#pragma once

#include <cstddef>

namespace veltrane {

// The built-in word lists, written into the program by the build from
// data/words (cmake/embed_word_lists.py), which holds every word to be in
// Normalization Form C, distinct, and free of characters that do not show
// what they are.
struct built_in_list {
  const char* name;   // "ja", "ja-kana", "en", ...
  const char* words;  // its words in order, every one ended by a line feed
  std::size_t count;
};
extern const built_in_list built_in_lists[];
extern const std::size_t built_in_list_count;

}  // namespace veltrane
