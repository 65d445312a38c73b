#include "cli/option_texts.h"

namespace veltrane {
namespace VELTRANE_TEXT_SET {

#define VELTRANE_VALUE(id, japanese, english) const char id##_value_name[] = japanese;
#define VELTRANE_OPTION(id, entry, japanese, english) const char id##_help[] = japanese;
#define VELTRANE_OPTION_FAMILY(id, entry, japanese, english, family_japanese, family_english) \
  const char id##_help[] = japanese;                                                          \
  const char id##_family[] = family_japanese;
#define VELTRANE_OPTION_SHARING(entry)
#include "cli/program_options.def"

}  // namespace VELTRANE_TEXT_SET
}  // namespace veltrane
