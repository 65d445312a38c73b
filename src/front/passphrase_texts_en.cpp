/*
 * Holds the English wording for passphrases as plain character arrays, whose places such as {list}
 * are filled in at run time.
 */
#include "front/passphrase_texts.h"

namespace veltrane {
namespace en {

const char word_count_echo_head[] = "The number of words is ";
const char passphrase_count_echo_head[] = "The number of passphrases is ";
const char word_count_argument_name[] = "argument 1 (number of words)";
const char passphrase_count_argument_name[] = "argument 2 (number of passphrases)";
const char passphrase_strength_head[] = "Strength of one passphrase: ";
// warning_of_small_list fills {list}, {count} and {bits}; the 1000 written out here is
// small_list_words, so the two change together.
const char small_list_warning[] =
    "veltrane: warning: the word list \"{list}\" has only {count} different words in use, {bits} bits a word (1000 or "
    "more are advised); the passphrases are made as asked.";

}  // namespace en
}  // namespace veltrane
