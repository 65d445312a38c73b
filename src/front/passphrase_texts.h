#pragma once
#include "console/text_set.h"

// Texts of the passphrase pass (passphrase_texts.def), in the chosen
// language and encoding.
namespace veltrane {

#define VELTRANE_TEXT(name, japanese, english) VELTRANE_TEXT_DECLARED(name)
#include "front/passphrase_texts.def"

}  // namespace veltrane
