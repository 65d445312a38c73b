/*
 * Expands the option list in program_options.def into definitions of its texts, Japanese and
 * English side by side, inside the namespace that VELTRANE_TEXT_SET names.
 */
#include "cli/option_texts.h"

namespace veltrane {
namespace VELTRANE_TEXT_SET {

#define VELTRANE_VALUE(id, japanese, english) VELTRANE_TEXT_DEFINED(id##_value_name, japanese, english)
#define VELTRANE_OPTION(id, entry, japanese, english) VELTRANE_TEXT_DEFINED(id##_help, japanese, english)
#define VELTRANE_OPTION_FAMILY(id, entry, japanese, english, family_japanese, family_english) \
  VELTRANE_TEXT_DEFINED(id##_help, japanese, english)                                         \
  VELTRANE_TEXT_DEFINED(id##_family, family_japanese, family_english)
// Expands to nothing, as such an entry defines no text here.
#define VELTRANE_OPTION_SHARING(entry)
#include "cli/program_options.def"

}  // namespace VELTRANE_TEXT_SET
}  // namespace veltrane
