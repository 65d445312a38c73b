/*
 * Holds the English wording of the option texts that option_texts.cpp has in Japanese, name for
 * name and in the same order. The namespace here is spelled out as en, while the Japanese set
 * takes its namespace from VELTRANE_TEXT_SET; distinct namespaces are what let two definitions of
 * one name stand side by side. Numbers quoted in the texts, such as limits and list sizes, are
 * typed by hand and follow no constant, so they must be updated along with the code they describe.
 */
#include "front/option_texts.h"

namespace veltrane {
namespace en {

// The help texts refer to values by these names, as output_help does with FILE and completion_help
// with SHELL, so renaming one means rewording the help that uses it.
const char file_value_name[] = "FILE";
const char bytes_value_name[] = "CHARS";
const char list_value_name[] = "NAME";
const char separator_value_name[] = "TEXT";
const char shell_value_name[] = "SHELL";
const char count_value_name[] = "N";
const char language_value_name[] = "ja|en";

// One text serves both kinds of pass: passwords lose single characters, passphrases whole words. A
// word such as "hello" goes because it holds l and o.
const char no_look_alikes_help[] =
    "no look-alike characters 0 O o 1 I l |\n"
    "(for passphrases: no word that holds one)";
// The limit to classes left in the pool matters: with --no-digits, a demand for a digit could
// never be met and drawing again would not end.
const char every_class_help[] =
    "every password holds at least one digit, one upper-case\n"
    "and one lower-case letter, and one symbol when symbols\n"
    "are used (of the classes left in the pool); a password\n"
    "without them is dropped and drawn again like the next";
const char minimums_help[] =
    "every password holds at least N digits, upper-case\n"
    "letters, lower-case letters or symbols (N from 0 to 100);\n"
    "a password without them is drawn again as with\n"
    "--every-class. A class the pool lacks, a length below the\n"
    "sum of the minimums, and rules (--every-class too) met\n"
    "less than once in 10000 draws are refused";
// Six words have five gaps, so separators drawn from 8 characters add 5 x log2(8) = 15 bits to the
// 66.0 of the ja example.
const char strength_help[] =
    "show the strength (entropy) of one password in bits\n"
    "(on standard error for a command-line run); with rules,\n"
    "of the passwords that meet them. For passphrases WORDS x\n"
    "log2(distinct words): 66.0 bits for 6 words of ja; drawn\n"
    "separators add (WORDS - 1) x log2(separator characters)";
// This promise about standard output is why strength_stream picks standard error for a
// command-line run.
const char quiet_help[] =
    "no banner and no completion message (standard output\n"
    "then holds the passwords alone, one a line)";
// The order described matters to the user: until the new file is complete, the old FILE keeps its
// content.
const char output_help[] =
    "write the passwords to FILE and ask no destination; they\n"
    "go to a new file readable and writable by you alone,\n"
    "which then replaces FILE (never a link, a directory, a\n"
    "device and the like)";
const char no_digits_help[] = "no digits";
const char no_upper_help[] = "no upper-case letters";
const char no_lower_help[] =
    "no lower-case letters\n"
    "(the symbols given or chosen in the dialogue stay)";
const char exclude_help[] =
    "leave out these characters (bytes), symbols included;\n"
    "D N B Y are not translated here";
// The 32 are the printable ASCII characters from ! to ~, 94 in number, less 10 digits and 52
// letters. The limit of two arguments matches run_mode_of, which lets two settle the run with such
// an option.
const char all_symbols_help[] =
    "use all 32 symbols; at most 2 arguments, and the\n"
    "dialogue asks no symbol question";
const char no_symbols_help[] =
    "add no symbols (digits and letters only); at most 2\n"
    "arguments, and the dialogue asks no symbol question;\n"
    "not with --all-symbols or --words";
// The limits 100 and 1000 are also the maximums that the questions show, so they change together.
const char words_help[] =
    "generate passphrases (WORDS words joined by the\n"
    "separator) instead of passwords; at most 2 arguments,\n"
    "WORDS and COUNT; the dialogue asks for the number of\n"
    "words (at most 100) and of passphrases (at most 1000),\n"
    "shows the list and its size, and asks no symbol\n"
    "question; not with --every-class, --no-digits,\n"
    "--no-upper, --no-lower, --exclude, --all-symbols,\n"
    "--no-symbols or the --min- options";
// The sizes decide the strength of a word: 2048 gives 11 bits and 8192 gives 13. The
// diceware-style sizes are powers of six, 7776 for five dice and 1296 for four, or about 12.9 and
// 10.3 bits.
const char word_list_help[] =
    "the word list (its words and licence):\n"
    "  ja       2048  BIP-39 Japanese, in Hepburn romaji (MIT)\n"
    "  ja-kana  2048  BIP-39 Japanese, in kana (MIT)\n"
    "  en       7776  EFF long list, English (CC BY 3.0 US)\n"
    "  en-short 1296  EFF short list, English (CC BY 3.0 US)\n"
    "  de       8192  diceware German (CC BY 3.0)\n"
    "  es       2048  BIP-39 Spanish (MIT)\n"
    "  fr       2048  BIP-39 French (MIT)\n"
    "  it       2048  BIP-39 Italian (MIT)\n"
    "  ko       2048  BIP-39 Korean (MIT)\n"
    "  pt-br    7776  diceware Brazilian Portuguese (CC BY 3.0)\n"
    "  zh-hans  2048  BIP-39 Chinese, simplified (MIT)\n"
    "  zh-hant  2048  BIP-39 Chinese, traditional (MIT)\n"
    "without it, the list of the locale's language: es_* es,\n"
    "fr_* fr, it_* it, ko_* ko, de_* de, pt_BR pt-br, zh_CN and\n"
    "zh_SG zh-hans, zh_TW and zh_HK zh-hant, ja_*, C and POSIX\n"
    "ja, any other en with English texts and ja with Japanese\n"
    "ones (--lang=ja gives ja, --lang=en en; the end of this\n"
    "help names it). Any other NAME is a UTF-8 file of one word\n"
    "a line (./de for a file named de; CR LF read too; white\n"
    "space around words and blank lines dropped; a repeated\n"
    "word counts once, compared in its composed form (NFC); a\n"
    "byte order mark at the start dropped; a word with white\n"
    "space, a control, format or private-use character inside\n"
    "refused; at most 16 MiB and 1000000 words)\n"
    "Romaji: Hepburn (shi, chi, tsu, fu, ji, zu, o, n, sha,\n"
    "chu, jo, kya, itchi, asshuku, harowin, jiyuu, happyou);\n"
    "the manual page has the rules. The licences are in the\n"
    "file NOTICE";
const char separator_help[] =
    "the text between words (- by default; may be empty;\n"
    "used as given)";
// Space to ~ is 95 characters, so a separator drawn from all of them adds about 6.6 bits.
const char separator_from_help[] =
    "draw each separator between words from CHARS (ASCII\n"
    "characters from space to ~), as the words are drawn; not\n"
    "with --separator";
const char capitalize_help[] =
    "make the first letter of every word upper-case (a letter\n"
    "without case, as in kana, Hangul or Chinese, stays)";
const char lang_help[] =
    "the language of the texts (ja Japanese, en English);\n"
    "without it LC_ALL, LC_MESSAGES, LANG and LANGUAGE decide";
const char help_help[] = "show this help";
const char version_help[] = "show the version and the licence";
const char completion_help[] =
    "print the completion script of SHELL (bash, zsh, fish,\n"
    "powershell); the README says how to load it";

}  // namespace en
}  // namespace veltrane
