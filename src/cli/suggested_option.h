#pragma once

#include <string>

#include "cli/option_table.h"

namespace veltrane {

// The option of `table` that `typed`, an option the table does not know
// ("--every-clas", "--min-digit=2"), most likely means, written as it would
// be typed (its value kept for an option that takes one: "--min-digits=2");
// empty when none stands out. The name before any "=" is compared with each
// option's name and alias: one it equals but for case; else the one option
// it is the beginning of (three characters or more); else the one nearest
// to it, by the fewest characters inserted, deleted, replaced or swapped
// with their neighbour, when that is at most 1 for a name of up to 7
// letters after its dashes and at most 2 for a longer one. The command line
// itself takes an option only as written whole.
std::string suggested_option(const option_table& table, const std::string& typed);

}  // namespace veltrane
