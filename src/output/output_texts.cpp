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
const char file_replace_error_head[] = "veltrane: ファイルを置き換えられません: ";
const char file_create_error_head[] = "veltrane: ";
const char file_create_error_tail[] = " を書くための新しいファイルを同じフォルダーに作れません";
const char names_taken_reason_head[] = "試した ";
const char names_taken_reason_tail[] = " 個の名前はどれもすでに使われていました";
const char kernel_file_reason[] =
    "/proc や /sys のようなカーネルのファイルシステムのファイルで, ディスク上のファイルではありません";
const char stream_name_reason[] = "コロンを含む名前で, Windowsはファイルのストリームの名前と見なします";
const char left_behind_head[] = "veltrane: 新しいファイル ";
const char left_behind_tail[] = " を消せないため, 残っています";
const char symbolic_link_reason[] = "シンボリックリンクです. たどらず, 置き換えもしません";
const char reparse_point_reason[] = "シンボリックリンクかリパースポイントです. たどらず, 置き換えもしません";
const char directory_reason[] = "ディレクトリです";
const char fifo_reason[] = "名前付きパイプ (FIFO) です";
const char socket_reason[] = "ソケットです";
const char device_reason[] = "デバイスです";
const char device_name_reason[] = "Windowsのデバイス名です";
const char kept_file_reason_head[] = "単語リスト ";
const char kept_file_reason_tail[] = " と同じファイルです";
const char random_failure_message[] = "veltrane: OSの乱数源から値を読めません.";

}  // namespace VELTRANE_TEXT_SET
}  // namespace veltrane
