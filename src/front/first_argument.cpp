/*
 * Sorts an argument by exact comparison; whatever is not one of four spellings, even empty text,
 * is a setting.
 */
#include "front/first_argument.h"

namespace veltrane {

first_argument_kind kind_of_first_argument(std::string text) {
  if (text == "--help" || text == "-h") return first_argument_kind::help;
  if (text == "--version" || text == "-V") return first_argument_kind::version;
  return first_argument_kind::setting;
}

}  // namespace veltrane
