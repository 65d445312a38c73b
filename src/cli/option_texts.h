#pragma once
#include "console/text_set.h"

// The texts of the options' entries (program_options.def): the placeholder
// of each value, the help of each option and the name of each family, in the
// chosen language and encoding.
namespace veltrane {

#define VELTRANE_VALUE(id, japanese, english) VELTRANE_TEXT_DECLARED(id##_value_name)
#define VELTRANE_OPTION(id, entry, japanese, english) VELTRANE_TEXT_DECLARED(id##_help)
#define VELTRANE_OPTION_FAMILY(id, entry, japanese, english, family_japanese, family_english) \
  VELTRANE_TEXT_DECLARED(id##_help)                                                           \
  VELTRANE_TEXT_DECLARED(id##_family)
#define VELTRANE_OPTION_SHARING(entry)
#include "cli/program_options.def"

}  // namespace veltrane
