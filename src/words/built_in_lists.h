#pragma once

#include <cstddef>

namespace veltrane {

// The built-in word lists, written into the program by the build from
// data/words: each is its words in order, every one ended by a line feed.
extern const char ja_words[];  // the Japanese list in Hepburn romaji
extern const std::size_t ja_word_count;
extern const char en_words[];  // the English long list
extern const std::size_t en_word_count;

}  // namespace veltrane
