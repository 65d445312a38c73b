#pragma once

#include <string>

namespace veltrane {

// The columns a terminal gives `text`, a text of the program's in the chosen
// encoding: two for each full-width character, one for every other.
std::size_t text_columns(const std::string& text);

}  // namespace veltrane
