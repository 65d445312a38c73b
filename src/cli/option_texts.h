#pragma once
#include "console/text_set.h"

// The help of each option of the table (option_texts.cpp): the placeholder
// of its value and its description, in the chosen encoding.
namespace veltrane {

VELTRANE_TEXT(file_value_name)
VELTRANE_TEXT(bytes_value_name)
VELTRANE_TEXT(list_value_name)
VELTRANE_TEXT(separator_value_name)
VELTRANE_TEXT(shell_value_name)
VELTRANE_TEXT(count_value_name)
VELTRANE_TEXT(language_value_name)

VELTRANE_TEXT(no_look_alikes_help)
VELTRANE_TEXT(every_class_help)
VELTRANE_TEXT(minimums_help)
VELTRANE_TEXT(strength_help)
VELTRANE_TEXT(quiet_help)
VELTRANE_TEXT(output_help)
VELTRANE_TEXT(no_digits_help)
VELTRANE_TEXT(no_upper_help)
VELTRANE_TEXT(no_lower_help)
VELTRANE_TEXT(exclude_help)
VELTRANE_TEXT(all_symbols_help)
VELTRANE_TEXT(no_symbols_help)
VELTRANE_TEXT(words_help)
VELTRANE_TEXT(word_list_help)
VELTRANE_TEXT(separator_help)
VELTRANE_TEXT(separator_from_help)
VELTRANE_TEXT(capitalize_help)
VELTRANE_TEXT(lang_help)
VELTRANE_TEXT(help_help)
VELTRANE_TEXT(version_help)
VELTRANE_TEXT(completion_help)

}  // namespace veltrane
