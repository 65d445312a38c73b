#pragma once
#include "console/text_set.h"

// Texts of the symbol dialogue (pool_texts.cpp), in the chosen encoding.
namespace veltrane {

VELTRANE_TEXT(include_prompt)
VELTRANE_TEXT(exclude_prompt)
VELTRANE_TEXT(symbols_echo_head)
VELTRANE_TEXT(symbols_echo_tail)

}  // namespace veltrane
