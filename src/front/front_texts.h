#pragma once
#include "console/text_set.h"

// The texts of the passes and the dialogue (front_texts.def); each accessor
// returns its text in the language and encoding chosen at start-up.
namespace veltrane {

#define VELTRANE_TEXT(name, japanese, english) VELTRANE_TEXT_DECLARED(name)
#include "front/front_texts.def"

}  // namespace veltrane
