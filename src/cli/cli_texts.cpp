/*
 * Supplies the Japanese wording of the command line's messages and help, in a namespace named by
 * the macro VELTRANE_TEXT_SET. The set in namespace en defines the same names, and the two have to
 * stay in step. Some texts are fragments that an option name or a value completes, so blanks at
 * their edges are part of the message; others have places in braces that are filled by name.
 */
#include "cli/cli_texts.h"

namespace veltrane {
namespace VELTRANE_TEXT_SET {

const char argument_error_head[] = "veltrane: 数値に変換できない引数です: ";
const char symbol_argument_name[] = "引数3 (記号)";
const char code_page_head[] = "veltrane: ANSI コードページにない文字です: ";
const char code_page_middle[] = " の ";
const char usage_head[] =
    "使い方: veltrane [オプション...] [パスワード桁数 [生成パスワード数 [記号]]]\n"
    "  記号の D N B Y は \" % & \\ を表します.";
const char usage_options_head[] = "  オプション:";
const char unknown_option_head[] = "veltrane: 知らないオプションです: ";
const char missing_value_head[] = "veltrane: 値が必要なオプションです: ";
const char needs_words_head[] = "veltrane: --words と一緒にだけ使えるオプションです: ";
const char not_with_words_head[] = "veltrane: --words と一緒には使えないオプションです: ";
// The limit 100 is written out here and also passed to number_of in check_values, so the two must
// change together. A text such as +5 is refused as well, since number_of takes digits alone.
const char not_a_minimum_head[] = "veltrane: 0 から 100 までの数が必要なオプションです: ";
const char no_separator_characters_head[] = "veltrane: 区切りに使える文字が残っていないオプションです: ";
const char separator_character_head[] =
    "veltrane: --separator-from に使えない文字です (スペースから ~ までの ASCII 文字だけ): ";
const char bad_language_head[] = "veltrane: --lang の値は ja か en です: ";
const char needs_option_message[] = "veltrane: {needed} と一緒にだけ使えるオプションです: {option}";
const char not_seconds_message[] = "veltrane: 0 から {longest} までの秒数が必要なオプションです: {option}";
// The head opens a parenthesis that the tail closes. For --words 5 3 x, the option goes inside it
// and x follows the tail.
const char third_argument_head[] = "veltrane: 引数は 2 つまでです (";
const char third_argument_tail[] = " のとき): 引数3 ";
// Only the program's name comes first, because in Japanese the other option stands before the
// words for "does not work with"; the English head carries those words instead.
const char not_together_head[] = "veltrane: ";
const char not_together_tail[] = " と一緒には使えないオプションです: ";
const char unknown_shell_head[] = "veltrane: 補完スクリプトのないシェルです: ";
const char ignored_argument_head[] = "veltrane: 使われない引数です (無視します): 引数";
const char symbol_option_head[] = "veltrane: 引数3 ";
const char symbol_option_tail[] = " は記号として読みました (オプションは最初の引数より前に書きます).";
const char help_head[] =
    "使い方: veltrane [オプション...] [パスワード桁数 [生成パスワード数 [記号]]]\n"
    "        veltrane --words [オプション...] [単語数 [生成パスフレーズ数]]\n"
    "        veltrane [オプション...] --help | -h | --version | -V\n"
    "数字と英字と選んだ記号から、ランダムなパスワードを生成します.\n"
    "--words を付けると、単語を並べたパスフレーズを生成します.\n"
    "\n"
    "引数 (足りない設定は対話で尋ね、3 つ与えると何も尋ねません):\n"
    "  パスワード桁数    1 個のパスワードの文字数\n"
    "  生成パスワード数  生成するパスワードの個数\n"
    "  記号              数字と英字に加える記号. D N B Y は \" % & \\ を表します\n"
    "  4 つ目からの引数は使わず、標準エラー出力に警告を出します\n"
    "\n"
    "オプション (最初の引数より前に、どの順でも. 対話のどの回にも効きます):";
const char posix_help_examples[] =
    "例 (アカウントの初期パスワード 300 個を、本人だけが読めるファイルへ、\n"
    "    またはパイプへ):\n"
    "  veltrane --quiet --output=initial.txt --all-symbols 16 300\n"
    "  paste -d: users.txt <(veltrane --quiet 12 300 '') | chpasswd\n"
    "例 (パスワード 1 個をクリップボードへ. 45 秒後に消去します):\n"
    "  veltrane --copy --all-symbols 20 1\n";
const char windows_help_examples[] =
    "例 (アカウントの初期パスワード 300 個を、本人だけが読めるファイルへ.\n"
    "    cmd でも PowerShell でも同じです):\n"
    "  veltrane --quiet --no-symbols --output=initial.txt 12 300\n"
    "  veltrane --quiet --output=initial.txt --all-symbols 16 300\n"
    "例 (パスワード 1 個をクリップボードへ. 45 秒後に消去します):\n"
    "  veltrane --copy --all-symbols 20 1\n";
// In the first example the two minimums take 3 of the 12 characters and leave 9 free. It gives
// --all-symbols because a minimum of 1 symbol cannot be met from a pool without symbols.
const char help_word_examples[] =
    "例 (数字 2 文字と記号 1 文字を求めるサイトには):\n"
    "  veltrane --all-symbols --min-digits=2 --min-symbols=1 12 5\n"
    "例 (数字と大文字を求める規則には、大文字で始めた単語を数字でつなぎます):\n"
    "  veltrane --words --capitalize --separator-from=0123456789 --strength 5 3\n"
    "  (規則は今もそれを求めるサイトのためのもの. NIST SP 800-63B-4 は長さ\n"
    "  (単独で使うパスワードなら 15 文字) を求め、種類の規則は求めません)\n"
    "例 (英語のリストの 6 語と、その強さ):\n"
    "  veltrane --words --word-list=en --strength 6 2\n"
    "\n";
const char help_statuses[] =
    "終了ステータス:\n"
    "  0  正常終了\n"
    "  1  質問の途中で入力が終わった、乱数源の失敗、メモリ不足、標準出力への\n"
    "     書き込みの失敗、ファイルを開けない、書き込めない、置き換えられない\n"
    "     (対話ではその回の終了の質問の後で)\n"
    "  2  パスワード桁数または生成パスワード数が 32 ビットの範囲の数値ではない、\n"
    "     知らないオプション、値のないオプション、一緒に使えないオプション、\n"
    "     --every-class や最小数を満たせない (短すぎる、プールにない種類、\n"
    "     満たす確率が 1 万回に 1 回より低い)、使える文字が残らない、\n"
    "     単語リストのファイルを読めない、単語リストになっていない、\n"
    "     または --output のファイルと同じ";
const char licence_line[] = "ライセンス: MIT (Copyright (c) 2026 the Veltrane authors)";
// Japanese puts the same mark in both separators; English sets the last one apart with " or ".
const char list_separator[] = "、";
const char last_alternative_separator[] = "、";

}  // namespace VELTRANE_TEXT_SET
}  // namespace veltrane
