/*
 * Holds the Japanese texts of the passphrase pass.
 */
#include "front/passphrase_texts.h"

namespace veltrane {
namespace VELTRANE_TEXT_SET {

const char word_count_echo_head[] = "パスフレーズの単語数は ";
const char passphrase_count_echo_head[] = "生成パスフレーズ数は ";
const char word_count_argument_name[] = "引数1 (パスフレーズの単語数)";
const char passphrase_count_argument_name[] = "引数2 (生成パスフレーズ数)";
const char passphrase_strength_head[] = "パスフレーズ 1 個の強さは ";
// The names in braces are places to be filled and must stay as spelled; 500 words would give about
// 9.0 bits each.
const char small_list_warning[] =
    "veltrane: 注意: 単語リスト \"{list}\" で使う異なる単語は {count} 語だけで、1 語 {bits} ビットにしかなりません "
    "(1000 語以上を勧めます). パスフレーズは指定どおりに作ります.";

}  // namespace VELTRANE_TEXT_SET
}  // namespace veltrane
