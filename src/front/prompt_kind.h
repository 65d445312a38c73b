#pragma once

#include <cstdint>

namespace veltrane {

// The numeric questions of the dialogue: four for passwords, and for
// passphrases the number of words and of passphrases in place of the first two.
enum class prompt_kind : std::int32_t {
  length = 1,
  count = 2,
  symbol_mode = 3,
  finish = 4,
  words = 5,
  passphrases = 6,
};

}  // namespace veltrane
