#pragma once

#include <cstdint>
#include <string>

#include "cli/option_table.h"

namespace veltrane {

// The value of a command-line number. Throws usage_error, naming
// the argument and followed by the usage of `mode`, when it is no number. The
// name is a text's accessor, called only then: a number that converts writes
// no text and so needs no choice of encoding.
std::int32_t argument_number(const std::string& text, const char* (*name)(), option_mode mode);

}  // namespace veltrane
