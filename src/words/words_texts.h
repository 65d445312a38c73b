#pragma once
#include <string>

#include "console/text_set.h"

// Texts of the word lists (words_texts.cpp), in the chosen encoding.
namespace veltrane {

VELTRANE_TEXT(word_file_head)
VELTRANE_TEXT(word_file_unreadable)
VELTRANE_TEXT(word_file_sentence_end)
VELTRANE_TEXT(word_file_utf16)
VELTRANE_TEXT(word_file_not_utf8)
VELTRANE_TEXT(word_file_too_large)
VELTRANE_TEXT(word_file_too_many_words)
VELTRANE_TEXT(word_file_line_head)
VELTRANE_TEXT(word_file_unprintable)
VELTRANE_TEXT(word_file_too_few)
VELTRANE_TEXT(printed_words_too_few)
VELTRANE_TEXT(list_echo_head)
VELTRANE_TEXT(list_echo_middle)
VELTRANE_TEXT(list_echo_tail)
// What the help says of a built-in list by its name, with a place for the
// number of its words; empty for any other name.
VELTRANE_TEXT_BY(list_description, const std::string&)

}  // namespace veltrane
