/*
 * Holds the Japanese wording of the command-line options: the names their values go by and the
 * help text of each. The English counterparts in option_texts_en.cpp have the same names, so a
 * changed limit or rule has to be reworded in both. These are constant texts and enforce nothing
 * themselves. The header has to come first, because a const array at namespace scope has internal
 * linkage unless a declaration before it says extern.
 */
#include "front/option_texts.h"

namespace veltrane {
namespace VELTRANE_TEXT_SET {

const char file_value_name[] = "ファイル";
const char bytes_value_name[] = "文字";
const char list_value_name[] = "名前";
const char separator_value_name[] = "文字列";
const char shell_value_name[] = "シェル";
const char count_value_name[] = "N";
// These are the literal values to type, not a word for them, so they read the same in both
// languages.
const char language_value_name[] = "ja|en";

// Adjacent literals join with nothing between them, so each line of a longer text but its last
// needs its own \n.
const char no_look_alikes_help[] =
    "見間違えやすい 0 O o 1 I l | を使いません\n"
    "(パスフレーズではそれを含む単語を使いません)";
const char every_class_help[] =
    "どのパスワードにも数字、英大文字、英小文字を 1 文字以上、\n"
    "ほかの文字 (記号) を使うときはそれも 1 文字以上含めます\n"
    "(使う文字に残っている種類だけ). 足りないパスワードは\n"
    "捨てて、次のパスワードと同じように引き直します";
// By this text, minimums of 4 digits, 4 upper-case letters and 4 symbols add up to 12, so a length
// of 10 is refused.
const char minimums_help[] =
    "どのパスワードにも数字、英大文字、英小文字、記号 (数字でも\n"
    "英字でもない文字) を N 文字以上含めます (N は 0 から 100).\n"
    "足りないパスワードは --every-class と同じく引き直します.\n"
    "プールにない種類、最小数の合計より短い桁数、満たす確率が\n"
    "1 万回に 1 回より低い規則 (--every-class も) は断ります";
// The 66.0 is 6 x log2(2048) = 6 x 11, so it holds only while the ja list has the 2048 words that
// word_list_help gives.
const char strength_help[] =
    "パスワード 1 個の強さ (エントロピー) をビットで表示します\n"
    "(コマンドラインでは標準エラー出力へ). 規則があれば規則を\n"
    "満たすパスワードのエントロピー. パスフレーズでは単語数 ×\n"
    "log2(異なる単語の数): ja の 6 語で 66.0 ビット. 区切りを\n"
    "引くと (単語数 - 1) × log2(区切りの文字の数) を加えます";
const char quiet_help[] =
    "バナーと完了メッセージを表示しません\n"
    "(標準出力にはパスワードだけが 1 行に 1 個)";
const char output_help[] =
    "パスワードをファイルに書き、出力先を尋ねません. 本人だけが\n"
    "読み書きできる新しいファイルに書き終えてから、元のファイルと\n"
    "置き換えます (リンク、ディレクトリ、デバイスなどには\n"
    "書きません)";
const char no_digits_help[] = "数字を使いません";
const char no_upper_help[] = "英大文字を使いません";
// The second line marks the difference from exclude_help: this option spares characters given as
// symbols, while --exclude removes them there too.
const char no_lower_help[] =
    "英小文字を使いません\n"
    "(記号の引数や対話で選んだ記号はそのまま使います)";
const char exclude_help[] =
    "その文字 (バイト) を記号も含めて使いません.\n"
    "D N B Y は読み替えません";
const char all_symbols_help[] =
    "記号 32 個を全部使います. 引数は 2 つまでで、\n"
    "対話は記号を尋ねません";
const char no_symbols_help[] =
    "記号を加えません (数字と英字だけ). 引数は 2 つまでで、\n"
    "対話は記号を尋ねません. --all-symbols、--words\n"
    "とは一緒に使えません";
const char words_help[] =
    "パスワードの代わりにパスフレーズ (単語数の単語を\n"
    "区切り文字列でつないだもの) を生成します. 引数は\n"
    "単語数と生成パスフレーズ数の 2 つまでで、対話は\n"
    "単語数 (100 以下) と個数 (1000 以下) を尋ね、リストと\n"
    "その単語数を表示し、記号は尋ねません. --every-class、\n"
    "--no-digits、--no-upper、--no-lower、--exclude、\n"
    "--all-symbols、--no-symbols、--min-digits などとは\n"
    "一緒に使えません";
// The first column holds the names as the user types them, so they stay untranslated, and the
// spaces after them keep the word counts aligned.
const char word_list_help[] =
    "単語リスト (語数とライセンス):\n"
    "  ja       2048  BIP-39 の日本語、ヘボン式ローマ字 (MIT)\n"
    "  ja-kana  2048  BIP-39 の日本語、かな (MIT)\n"
    "  en       7776  EFF の長いリスト、英語 (CC BY 3.0 US)\n"
    "  en-short 1296  EFF の短いリスト、英語 (CC BY 3.0 US)\n"
    "  de       8192  diceware のドイツ語 (CC BY 3.0)\n"
    "  es       2048  BIP-39 のスペイン語 (MIT)\n"
    "  fr       2048  BIP-39 のフランス語 (MIT)\n"
    "  it       2048  BIP-39 のイタリア語 (MIT)\n"
    "  ko       2048  BIP-39 の韓国語 (MIT)\n"
    "  pt-br    7776  diceware のブラジルポルトガル語 (CC BY 3.0)\n"
    "  zh-hans  2048  BIP-39 の中国語 (簡体字) (MIT)\n"
    "  zh-hant  2048  BIP-39 の中国語 (繁体字) (MIT)\n"
    "ないときはロケールの言語のリスト: es_* は es、fr_* は fr、\n"
    "it_* は it、ko_* は ko、de_* は de、pt_BR は pt-br、zh_CN と\n"
    "zh_SG は zh-hans、zh_TW と zh_HK は zh-hant、ja_*、C、POSIX\n"
    "は ja、ほかは英語の表示なら en、日本語なら ja (--lang=ja\n"
    "なら ja、--lang=en なら en. この説明の最後に名前があります).\n"
    "ほかの名前は 1 行に 1 語の UTF-8 のファイル (de という名前の\n"
    "ファイルは ./de. CR LF も読み、前後の空白と空行は除き、\n"
    "繰り返した単語は最初の 1 つだけ. 単語は合成した形 (NFC) で\n"
    "比べます. 先頭の BOM は除きます. 空白、制御文字、書式文字、\n"
    "私用文字を含む単語は受け付けません. 16 MiB、異なる単語\n"
    "100 万語まで)\n"
    "ローマ字: し shi、ち chi、つ tsu、ふ fu、じ ぢ ji、\n"
    "ず づ zu、を o、ん n、しゃ sha、ちゅ chu、じょ jo、\n"
    "きゃ kya、いっち itchi、あっしゅく asshuku、\n"
    "はろうぃん harowin、じゆう jiyuu、はっぴょう happyou.\n"
    "ライセンスはファイル NOTICE にあります";
const char separator_help[] =
    "単語をつなぐ文字列 (既定は -. 空でもよく、\n"
    "与えたとおりに使います)";
const char separator_from_help[] =
    "単語の間の区切りを 1 つずつ、その文字 (スペースから ~ までの\n"
    "ASCII 文字) から単語と同じように引きます. --separator とは\n"
    "一緒に使えません";
const char capitalize_help[] =
    "どの単語も最初の文字を大文字にします (かな、ハングル、\n"
    "漢字のように大文字のない文字はそのまま)";
const char lang_help[] =
    "表示の言語 (ja は日本語、en は英語). ないときは\n"
    "LC_ALL、LC_MESSAGES、LANG、LANGUAGE で決まります";
const char help_help[] = "この説明を表示します";
const char version_help[] = "バージョンとライセンスを表示します";
const char completion_help[] =
    "シェル (bash、zsh、fish、powershell) の補完スクリプトを\n"
    "表示します (読み込み方は README にあります)";

}  // namespace VELTRANE_TEXT_SET
}  // namespace veltrane
