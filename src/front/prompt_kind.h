#pragma once

#include <cstdint>

namespace veltrane {

// The four numeric questions of the dialogue.
enum class prompt_kind : std::int32_t { length = 1, count = 2, symbol_mode = 3, finish = 4 };

}  // namespace veltrane
