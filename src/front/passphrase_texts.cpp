/*
 * Japanese texts for the numbers and strength of a passphrase pass; the echo heads end in a space
 * because the number follows directly.
 */
#include "front/passphrase_texts.h"

namespace veltrane {
namespace VELTRANE_TEXT_SET {

const char word_count_echo_head[] = "パスフレーズの単語数は ";
const char passphrase_count_echo_head[] = "生成パスフレーズ数は ";
const char word_count_argument_name[] = "引数1 (パスフレーズの単語数)";
const char passphrase_count_argument_name[] = "引数2 (生成パスフレーズ数)";
const char passphrase_strength_head[] = "パスフレーズ 1 個の強さは ";

}  // namespace VELTRANE_TEXT_SET
}  // namespace veltrane
