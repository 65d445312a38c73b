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
const char word_file_unprintable[] =
    "veltrane: 単語リストのファイル {file} の {line} 行目: 単語の中に見た目で分からない文字 {character} (空白、区切り、"
    "制御文字、書式文字、私用文字、割り当てのない文字) があります.";
const char word_file_too_few[] = " には異なる単語が 2 個以上必要です.";
const char printed_words_too_few[] = "veltrane: --capitalize や --no-look-alikes の後に残る異なる単語が 2 個未満です.";
const char list_echo_head[] = "単語リストは ";
const char list_echo_middle[] = " (";
const char list_echo_tail[] = " 語) です.";

const char* list_description(const std::string& name) {
  static const char* const descriptions[][2] = {
      {"ja", "{words} 語、BIP-39 の日本語、ヘボン式ローマ字 (MIT)"},
      {"ja-kana", "{words} 語、BIP-39 の日本語、かな (MIT)"},
      {"en", "{words} 語、EFF の長いリスト、英語 (CC BY 3.0 US)"},
      {"en-short", "{words} 語、EFF の短いリスト、英語 (CC BY 3.0 US)"},
      {"de", "{words} 語、diceware のドイツ語 (CC BY 3.0)"},
      {"es", "{words} 語、BIP-39 のスペイン語 (MIT)"},
      {"fr", "{words} 語、BIP-39 のフランス語 (MIT)"},
      {"it", "{words} 語、BIP-39 のイタリア語 (MIT)"},
      {"ko", "{words} 語、BIP-39 の韓国語 (MIT)"},
      {"pt-br", "{words} 語、diceware のブラジルポルトガル語\n(CC BY 3.0)"},
      {"zh-hans", "{words} 語、BIP-39 の中国語 (簡体字) (MIT)"},
      {"zh-hant", "{words} 語、BIP-39 の中国語 (繁体字) (MIT)"},
  };
  for (const auto& description : descriptions) {
    if (name == description[0]) return description[1];
  }
  return "";
}

}  // namespace VELTRANE_TEXT_SET
}  // namespace veltrane
