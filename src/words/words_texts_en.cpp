#include "words/words_texts.h"

namespace veltrane {
namespace en {

const char word_file_head[] = "veltrane: word list file ";
const char word_file_unreadable[] = " cannot be read";
const char word_file_sentence_end[] = ".";
const char word_file_utf16[] = " is in UTF-16: save it as UTF-8.";
const char word_file_not_utf8[] = ": the line is not valid UTF-8.";
const char word_file_too_large[] = " is too large: a word list holds at most 16 MiB (16777216 bytes).";
const char word_file_too_many_words[] = " has too many words: a word list holds at most 1000000 different words.";
const char word_file_line_head[] = ", line ";
const char word_file_unprintable[] =
    "veltrane: word list file {file}, line {line}: a word holds {character}, a character that does not show what it "
    "is (white space, a separator, a control, format or private-use character, or an unassigned code point).";
const char word_file_too_few[] = " needs at least 2 different words.";
const char printed_words_too_few[] =
    "veltrane: fewer than 2 different words are left after --capitalize and --no-look-alikes.";
const char list_echo_head[] = "The word list is ";
const char list_echo_middle[] = " (";
const char list_echo_tail[] = " words).";

const char* list_description(const std::string& name) {
  static const char* const descriptions[][2] = {
      {"ja", "{words} words, BIP-39 Japanese in romaji (MIT)"},
      {"ja-kana", "{words} words, BIP-39 Japanese in kana (MIT)"},
      {"en", "{words} words, EFF long list (CC BY 3.0 US)"},
      {"en-short", "{words} words, EFF short list (CC BY 3.0 US)"},
      {"de", "{words} words, diceware German (CC BY 3.0)"},
      {"es", "{words} words, BIP-39 Spanish (MIT)"},
      {"fr", "{words} words, BIP-39 French (MIT)"},
      {"it", "{words} words, BIP-39 Italian (MIT)"},
      {"ko", "{words} words, BIP-39 Korean (MIT)"},
      {"pt-br", "{words} words, diceware Brazilian Portuguese\n(CC BY 3.0)"},
      {"zh-hans", "{words} words, BIP-39 Chinese, simplified (MIT)"},
      {"zh-hant", "{words} words, BIP-39 Chinese, traditional (MIT)"},
  };
  for (const auto& description : descriptions) {
    if (name == description[0]) return description[1];
  }
  return "";
}

}  // namespace en
}  // namespace veltrane
