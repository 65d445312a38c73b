#pragma once
#include "console/text_set.h"

// Texts of the passphrase pass (passphrase_texts.cpp), in the chosen encoding.
namespace veltrane {

VELTRANE_TEXT(word_count_echo_head)
VELTRANE_TEXT(passphrase_count_echo_head)
VELTRANE_TEXT(word_count_argument_name)
VELTRANE_TEXT(passphrase_count_argument_name)
VELTRANE_TEXT(passphrase_strength_head)
VELTRANE_TEXT(small_list_warning)

}  // namespace veltrane
