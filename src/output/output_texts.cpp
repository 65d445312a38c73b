/*
 * Holds the Japanese wording of the destination dialogue and of what the writers report, as
 * constant arrays that other code reaches by name. The enclosing namespace is a macro, so its
 * value decides which text set these definitions belong to. Some texts are whole messages; others
 * are heads and reasons that are joined around a file's name, or carry places in braces for values
 * known only at run time.
 */
#include "output/output_texts.h"

namespace veltrane {
namespace VELTRANE_TEXT_SET {

const char destination_heading[] = "-- パスワードファイル名の入力 --";
const char screen_choice[] = "[0] 画面に出力する.";
const char default_file_choice[] = "[1] デフォルトファイル名 ";
const char open_failure_message[] = "ファイルをオープンできません！";
const char write_failure_message[] = "ファイルに書き込めません！";
const char completion_message[] = "passwordファイルを作成しました.";
// The file's name comes right after this head, so the space that ends it is part of the text.
const char file_open_error_head[] = "veltrane: ファイルをオープンできません: ";
const char file_write_error_head[] = "veltrane: ファイルに書き込めません: ";
const char file_replace_error_head[] = "veltrane: ファイルを置き換えられません: ";
const char symbolic_link_reason[] = "シンボリックリンクです. たどらず, 置き換えもしません";
const char reparse_point_reason[] = "シンボリックリンクかリパースポイントです. たどらず, 置き換えもしません";
const char directory_reason[] = "ディレクトリです";
const char fifo_reason[] = "名前付きパイプ (FIFO) です";
const char socket_reason[] = "ソケットです";
const char device_reason[] = "デバイスです";
const char device_name_reason[] = "Windowsのデバイス名です";
// The word list's name stands between head and tail, because the Japanese predicate follows it:
// 単語リスト words.txt と同じファイルです.
const char kept_file_reason_head[] = "単語リスト ";
const char kept_file_reason_tail[] = " と同じファイルです";
const char random_failure_message[] = "veltrane: OSの乱数源から値を読めません.";
// The word in braces is a key, not prose, and keeps its spelling in every language; 45 seconds
// reads as 45秒後に消去します.
const char cleared_copy_message[] = "クリップボードにコピーしました. {seconds}秒後に消去します.";
const char uncleared_copy_message[] = "クリップボードにコピーしました. 消去はしません.";
const char no_display_message[] = "veltrane: --copyには画面が要りますが, WAYLAND_DISPLAYもDISPLAYもありません.";
const char no_wayland_tool_message[] = "veltrane: wl-copyとwl-pasteがPATHにありません: wl-clipboardを入れてください.";
const char no_x11_tool_message[] = "veltrane: xclipもxselもPATHにありません: どちらかを入れてください.";
const char no_clipboard_tool_message[] =
    "veltrane: wl-clipboard, xclip, xselのどれもありません: どれかを入れてください.";
const char tool_exit_message[] = "veltrane: {tool}が終了ステータス{status}で失敗しました. コピーしていません.";
const char tool_signal_message[] = "veltrane: {tool}がシグナル{signal}で終了しました. コピーしていません.";
const char not_taken_message[] = "veltrane: {tool}は終了しましたが, クリップボードにテキストが入っていません.";
const char busy_clipboard_message[] = "veltrane: ほかのプログラムがクリップボードを使っています. コピーしていません.";
const char no_waiter_message[] = "veltrane: クリップボードを消去するプロセスを起動できません. 何も残していません.";
const char not_ascii_copy_message[] = "veltrane: 文字プールにASCII以外のバイトがあり, テキストとしてコピーできません.";
const char too_large_copy_message[] = "veltrane: --copyは1 MiBまでで, この数と長さでは超えることがあります.";

}  // namespace VELTRANE_TEXT_SET
}  // namespace veltrane
