#pragma once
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
VELTRANE_TEXT(word_file_inner_blank)
VELTRANE_TEXT(word_file_too_few)
VELTRANE_TEXT(printed_words_too_few)
VELTRANE_TEXT(list_echo_head)
VELTRANE_TEXT(list_echo_middle)
VELTRANE_TEXT(list_echo_tail)
VELTRANE_TEXT(ja_list_description)
VELTRANE_TEXT(en_list_description)

}  // namespace veltrane
