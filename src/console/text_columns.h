#pragma once

#include <string>

namespace veltrane {

// The bytes of the character of `text`, a text of the program's in the
// chosen encoding, that begins at `at` (1 for a byte that begins none, and
// no more than are left).
std::size_t character_size(const std::string& text, std::size_t at);

// The columns a terminal gives `text`, a text of the program's in the chosen
// encoding: two for each full-width character, one for every other.
std::size_t text_columns(const std::string& text);

}  // namespace veltrane
