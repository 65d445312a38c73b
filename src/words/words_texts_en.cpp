/*
 * Holds the English texts about word lists, many of them fragments to be joined around a file
 * name, a number or a list name. Their spaces and punctuation at either end belong to the joints,
 * so trimming one runs words together.
 */
#include "words/words_texts.h"

namespace veltrane {
namespace en {

const char word_file_head[] = "veltrane: word list file ";
const char word_file_unreadable[] = " cannot be read";
// Needed after word_file_unreadable, which has no full stop; the other complaints about a file
// bring their own.
const char word_file_sentence_end[] = ".";
const char word_file_utf16[] = " is in UTF-16: save it as UTF-8.";
const char word_file_not_utf8[] = ": the line is not valid UTF-8.";
const char word_file_too_large[] = " is too large: a word list holds at most 16 MiB (16777216 bytes).";
const char word_file_too_many_words[] = " has too many words: a word list holds at most 1000000 different words.";
// Fits before a line number and a text that starts with a colon.
const char word_file_line_head[] = ", line ";
const char word_file_inner_blank[] = ": a word holds white space or a control character.";
const char word_file_too_few[] = " needs at least 2 different words.";
const char printed_words_too_few[] =
    "veltrane: fewer than 2 different words are left after --capitalize and --no-look-alikes.";
const char list_echo_head[] = "The word list is ";
const char list_echo_middle[] = " (";
const char list_echo_tail[] = " words).";
const char ja_list_description[] =
    "the Japanese BIP-39 list, 2048 words (MIT), in\n"
    "Hepburn romaji";
const char en_list_description[] = "the EFF long list, 7776 words (CC BY 3.0 US)";

}  // namespace en
}  // namespace veltrane
