/*
 * Defines the Japanese wording of the symbol dialogue in the namespace VELTRANE_TEXT_SET names.
 */
#include "pool/pool_texts.h"

namespace veltrane {
namespace VELTRANE_TEXT_SET {

const char include_prompt[] = "使用する記号を入力.";
const char exclude_prompt[] = "除外する記号を入力.";
const char symbols_echo_head[] = "使用する記号は ";
const char symbols_echo_tail[] = " です.";

}  // namespace VELTRANE_TEXT_SET
}  // namespace veltrane
