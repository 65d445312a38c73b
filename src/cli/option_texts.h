#pragma once
#include "console/text_set.h"

// The texts of the options' entries (program_options.def): the placeholder
// of each value and the help of each option, in the chosen encoding.
namespace veltrane {

#define VELTRANE_VALUE(id, japanese, english) VELTRANE_TEXT(id##_value_name)
#define VELTRANE_OPTION(id, entry, japanese, english) VELTRANE_TEXT(id##_help)
#define VELTRANE_OPTION_SHARING(entry)
#include "cli/program_options.def"

}  // namespace veltrane
