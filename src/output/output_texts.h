#pragma once
#include "console/text_set.h"

// Texts of the destination dialogue and the writers (output_texts.def), in
// the chosen language and encoding.
namespace veltrane {

#define VELTRANE_TEXT(name, japanese, english) VELTRANE_TEXT_DECLARED(name)
#include "output/output_texts.def"

}  // namespace veltrane
