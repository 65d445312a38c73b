#pragma once

#include <cstdint>
#include <string>

#include "front/prompt_kind.h"

namespace veltrane {

// True when every byte is an ASCII digit; an empty text is all digits.
bool is_all_digits(std::string text);

// Asks the question of `kind` until an answer of digits alone no greater than
// the question's maximum arrives, and returns it. Throws std::runtime_error
// when the input ends first (the message names the question, and how the
// command line gives its answer), or when standard output no longer takes
// the question.
std::int32_t ask_number(prompt_kind kind);

}  // namespace veltrane
