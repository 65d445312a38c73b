#include "words/words_texts.h"

namespace veltrane {
namespace VELTRANE_TEXT_SET {

const char word_file_head[] = "veltrane: 単語リストのファイル ";
const char word_file_unreadable[] = " を読めません";
const char word_file_sentence_end[] = ".";
const char word_file_utf16[] = " は UTF-16 で書かれています. UTF-8 で保存し直してください.";
const char word_file_not_utf8[] = " 行目: UTF-8 として正しくないバイトがあります.";
const char word_file_too_large[] = " は大きすぎます: 単語リストは 16 MiB (16777216 バイト) までです.";
const char word_file_too_many_words[] = " は単語が多すぎます: 単語リストは異なる単語 1000000 語までです.";
const char word_file_line_head[] = " の ";
const char word_file_inner_blank[] = " 行目: 単語の中に空白か制御文字があります.";
const char word_file_too_few[] = " には異なる単語が 2 個以上必要です.";
const char printed_words_too_few[] = "veltrane: --capitalize や --no-look-alikes の後に残る異なる単語が 2 個未満です.";
const char list_echo_head[] = "単語リストは ";
const char list_echo_middle[] = " (";
const char list_echo_tail[] = " 語) です.";
const char ja_list_description[] = "BIP-39 の日本語リスト 2048 語 (MIT) のヘボン式ローマ字";
const char en_list_description[] = "EFF の長いリスト 7776 語 (CC BY 3.0 US)";

}  // namespace VELTRANE_TEXT_SET
}  // namespace veltrane
