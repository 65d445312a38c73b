#pragma once
#include "console/text_set.h"

// Texts of the word lists (words_texts.def), in the chosen language and
// encoding.
namespace veltrane {

#define VELTRANE_TEXT(name, japanese, english) VELTRANE_TEXT_DECLARED(name)
#include "words/words_texts.def"

}  // namespace veltrane
