/*
 * Defines the English texts of program_options.def as plain character arrays in namespace en,
 * leaving the Japanese arguments unused.
 */
#include "cli/option_texts.h"

namespace veltrane {
namespace en {

#define VELTRANE_VALUE(id, japanese, english) const char id##_value_name[] = english;
#define VELTRANE_OPTION(id, entry, japanese, english) const char id##_help[] = english;
// A family entry yields two arrays: an id of x gives x_help and x_family.
#define VELTRANE_OPTION_FAMILY(id, entry, japanese, english, family_japanese, family_english) \
  const char id##_help[] = english;                                                           \
  const char id##_family[] = family_english;
#define VELTRANE_OPTION_SHARING(entry)
#include "cli/program_options.def"

}  // namespace en
}  // namespace veltrane
