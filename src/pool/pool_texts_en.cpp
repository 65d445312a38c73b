/*
 * Defines the English wording of the symbol dialogue under the same four names.
 */
#include "pool/pool_texts.h"

namespace veltrane {
namespace en {

const char include_prompt[] = "Type the symbols to use.";
const char exclude_prompt[] = "Type the symbols to exclude.";
const char symbols_echo_head[] = "Symbols used: ";
const char symbols_echo_tail[] = "";

}  // namespace en
}  // namespace veltrane
