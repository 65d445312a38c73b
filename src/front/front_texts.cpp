#include "front/front_texts.h"

namespace veltrane {
namespace VELTRANE_TEXT_SET {

const char version_identifier[] = "zon1.0.0";
const char banner_head[] = "-*- Veltrane ver.";
const char banner_tail[] = " -*-";

namespace {

bool is_menu(prompt_kind kind) {
  return kind == prompt_kind::symbol_mode || kind == prompt_kind::finish;
}

}  // namespace

const char* prompt_head(prompt_kind kind) {
  switch (kind) {
    case prompt_kind::length: return "パスワード桁数を入力して下さい(";
    case prompt_kind::count: return "生成パスワード数を入力して下さい(";
    case prompt_kind::symbol_mode: return "-- 使用記号または除外記号の入力 --";
    case prompt_kind::finish: return "-- 終了または再実行 --";
  }
  return "";
}

const char* prompt_tail(prompt_kind kind) {
  switch (kind) {
    case prompt_kind::length: return "桁以下)";
    case prompt_kind::count: return "個以下)";
    case prompt_kind::symbol_mode: return "\n[0] 記号全部使用\n[1] 使用記号入力\n[2] 除外記号入力";
    case prompt_kind::finish: return "\n[0] 終了\n[1] 再実行";
  }
  return "";
}

const char* limit_head(prompt_kind kind) {
  if (is_menu(kind)) return "0～";
  return kind == prompt_kind::length ? "桁数が大きすぎます(" : "個数が大きすぎます(";
}

const char* limit_tail(prompt_kind kind) {
  if (is_menu(kind)) return "の何れかを入力して下さい.";
  return kind == prompt_kind::length ? "桁以下)" : "個以下)";
}

const char digits_message[] = "数字だけを入力してください.";

const char length_echo_head[] = "パスワード桁数は ";
const char count_echo_head[] = "生成パスワード数は ";
const char echo_tail[] = " です.";

const char argument_error_head[] = "veltrane: 数値に変換できない引数です: ";
const char length_argument_name[] = "引数1 (パスワード桁数)";
const char count_argument_name[] = "引数2 (生成パスワード数)";
const char usage_text[] =
    "使い方: veltrane [パスワード桁数 [生成パスワード数 [記号]]]\n"
    "  記号の D N B Y は \" % & \\ を表します.";
const char end_of_input_message[] = "veltrane: 入力が終わりました.";
const char output_failure_message[] = "veltrane: 標準出力に書き込めません.";

const char help_text[] =
    "使い方: veltrane [パスワード桁数 [生成パスワード数 [記号]]]\n"
    "        veltrane --help | -h | --version | -V\n"
    "数字と英字と選んだ記号から、ランダムなパスワードを生成します.\n"
    "\n"
    "引数 (足りない設定は日本語の対話で尋ね、3 つ与えると何も尋ねません):\n"
    "  パスワード桁数    1 個のパスワードの文字数\n"
    "  生成パスワード数  生成するパスワードの個数\n"
    "  記号              数字と英字に加える記号. D N B Y は \" % & \\ を表します\n"
    "  --help, -h        この説明を表示します (最初の引数のときだけ)\n"
    "  --version, -V     バージョンとライセンスを表示します (最初の引数のときだけ)\n"
    "\n"
    "終了ステータス:\n"
    "  0  正常終了\n"
    "  1  質問の途中で入力が終わった、乱数源の失敗、標準出力への書き込みの失敗\n"
    "  2  パスワード桁数または生成パスワード数が 32 ビットの範囲の数値ではない";
const char licence_line[] = "ライセンス: MIT (Copyright (c) 2026 the Veltrane authors)";

}  // namespace VELTRANE_TEXT_SET
}  // namespace veltrane
