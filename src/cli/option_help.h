#pragma once

#include <string>

#include "cli/option_table.h"

namespace veltrane {

// The usage that follows a refusal: the synopsis and the options of `table`,
// wrapped at 80 columns; without a line end.
std::string usage_text(const option_table& table);
std::string usage_text();

// What `--help` writes: the texts around the options' lines, one entry of
// `table` after another; without a line end.
std::string help_text(const option_table& table);
std::string help_text();

}  // namespace veltrane
