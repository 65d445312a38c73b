/*
 * Holds the Japanese wording of the prompts, refusals and messages, in the namespace that
 * VELTRANE_TEXT_SET names when the source is compiled. Messages that carry a value are cut into
 * pieces around it, so the spaces, brackets and line breaks at the ends of the pieces belong to
 * the sentence. A prompt or limit is made of a head and a tail for the same prompt_kind, with the
 * maximum between them where one is shown.
 */
#include "front/front_texts.h"

namespace veltrane {
namespace VELTRANE_TEXT_SET {

const char version_identifier[] = "zon1.0.0";
const char banner_head[] = "-*- Veltrane ver.";
const char banner_tail[] = " -*-";

// The numeric kinds stop at an open bracket that waits for the maximum; the two menus are whole
// headings. Without a default, a compiler can warn of a kind that has no case.
const char* prompt_head(prompt_kind kind) {
  switch (kind) {
    case prompt_kind::length:
      return "パスワード桁数を入力して下さい(";
    case prompt_kind::count:
      return "生成パスワード数を入力して下さい(";
    case prompt_kind::symbol_mode:
      return "-- 使用記号または除外記号の入力 --";
    case prompt_kind::finish:
      return "-- 終了または再実行 --";
    case prompt_kind::words:
      return "パスフレーズの単語数を入力して下さい(";
    case prompt_kind::passphrases:
      return "生成パスフレーズ数を入力して下さい(";
  }
  return "";
}

const char* prompt_tail(prompt_kind kind) {
  switch (kind) {
    case prompt_kind::length:
      return "桁以下)";
    case prompt_kind::count:
      return "個以下)";
    case prompt_kind::symbol_mode:
      return "\n[0] 記号全部使用\n[1] 使用記号入力\n[2] 除外記号入力";
    case prompt_kind::finish:
      return "\n[0] 終了\n[1] 再実行";
    case prompt_kind::words:
      return "語以下)";
    case prompt_kind::passphrases:
      return "個以下)";
  }
  return "";
}

// The menu test comes first, and limit_tail has to sort the kinds the same way: for a menu with
// maximum 2 the pieces give "0～2の何れかを入力して下さい."
const char* limit_head(prompt_kind kind) {
  if (is_menu(kind)) return "0～";
  if (kind == prompt_kind::words) return "単語数が大きすぎます(";
  return kind == prompt_kind::length ? "桁数が大きすぎます(" : "個数が大きすぎます(";
}

const char* limit_tail(prompt_kind kind) {
  if (is_menu(kind)) return "の何れかを入力して下さい.";
  if (kind == prompt_kind::words) return "語以下)";
  return kind == prompt_kind::length ? "桁以下)" : "個以下)";
}

const char digits_message[] = "数字だけを入力してください.";

const char length_echo_head[] = "パスワード桁数は ";
const char count_echo_head[] = "生成パスワード数は ";
const char echo_tail[] = " です.";

const char length_argument_name[] = "引数1 (パスワード桁数)";
const char count_argument_name[] = "引数2 (生成パスワード数)";
const char text_after_digits_head[] = "veltrane: ";
const char text_after_digits_value[] = " は ";
const char text_after_digits_ignored[] = " と読みます (数字の後の ";
const char text_after_digits_tail[] = " は無視します).";
const char empty_pool_message[] = "パスワードに使える文字が残っていません.";
const char strength_head[] = "パスワード 1 個の強さは ";
const char strength_tail[] = " ビットです.";
const char shortfall_head[] = "--every-class には ";
// The list stays open here, so that the sentence reads with shortfall_other after it or without.
const char shortfall_middle[] = " 桁以上のパスワード桁数が必要です (数字、英大文字、英小文字";
const char shortfall_other[] = "、記号";
const char shortfall_tail[] = "を 1 文字ずつ含めるため).";
const char missing_class_head[] = " を満たせません: 使える文字に";
// Places 0 to 3 follow the order of minimum_texts in the option table; a number outside them also
// gives the symbols.
const char* class_name(int place) {
  switch (place) {
    case 0:
      return "数字";
    case 1:
      return "英大文字";
    case 2:
      return "英小文字";
    default:
      return "記号";
  }
}
const char missing_class_tail[] = "がありません.";
const char rules_shortfall_head[] = "文字の種類の規則には ";
const char rules_shortfall_middle[] = " 桁以上のパスワード桁数が必要です (";
const char rules_shortfall_separator[] = "、";
const char rules_shortfall_tail[] = " 文字以上を含めるため).";
const char seldom_met_head[] = "規則を満たすパスワードは引いたものの 1 in ";
const char seldom_met_tail[] = " ほどしかないため生成しません (桁数を長くするか、規則をゆるめてください).";
const char end_of_input_message[] = "veltrane: 入力が終わりました.";
const char output_failure_message[] = "veltrane: 標準出力に書き込めません.";
const char out_of_memory_message[] = "veltrane: メモリが足りません.";

}  // namespace VELTRANE_TEXT_SET
}  // namespace veltrane
