#pragma once
#include "console/text_set.h"

// Texts of the symbol dialogue (pool_texts.def), in the chosen language and
// encoding.
namespace veltrane {

#define VELTRANE_TEXT(name, japanese, english) VELTRANE_TEXT_DECLARED(name)
#include "pool/pool_texts.def"

}  // namespace veltrane
