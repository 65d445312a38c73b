#include "cli/option_texts.h"

namespace veltrane {
namespace en {

#define VELTRANE_VALUE(id, japanese, english) const char id##_value_name[] = english;
#define VELTRANE_OPTION(id, entry, japanese, english) const char id##_help[] = english;
#define VELTRANE_OPTION_SHARING(entry)
#include "cli/program_options.def"

}  // namespace en
}  // namespace veltrane
