#pragma once
#include "console/text_set.h"

// The console's own texts (console_texts.def), in the chosen language and
// encoding.
namespace veltrane {

#define VELTRANE_TEXT(name, japanese, english) VELTRANE_TEXT_DECLARED(name)
#include "console/console_texts.def"

}  // namespace veltrane
