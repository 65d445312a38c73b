#include "output/output_texts.h"

namespace veltrane {
namespace VELTRANE_TEXT_SET {

const char destination_heading[] = "-- パスワードファイル名の入力 --";
const char screen_choice[] = "[0] 画面に出力する.";
const char default_file_choice[] = "[1] デフォルトファイル名 ";
const char open_failure_message[] = "ファイルをオープンできません！";
const char write_failure_message[] = "ファイルに書き込めません！";
const char completion_message[] = "passwordファイルを作成しました.";
const char file_open_error_head[] = "veltrane: ファイルをオープンできません: ";
const char file_write_error_head[] = "veltrane: ファイルに書き込めません: ";
const char random_failure_message[] = "veltrane: OSの乱数源から値を読めません.";

}  // namespace VELTRANE_TEXT_SET
}  // namespace veltrane
