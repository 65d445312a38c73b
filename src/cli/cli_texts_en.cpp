/*
 * Supplies the English counterpart of the Japanese texts, in the fixed namespace en. Code that
 * calls an accessor gets either language, so each pair of texts must keep the same placeholders
 * and take its inserted values in the same order. All the bytes are ASCII, so they read the same
 * in UTF-8 and in ASCII-based code pages.
 */
#include "cli/cli_texts.h"

namespace veltrane {
namespace en {

const char argument_error_head[] = "veltrane: not a number: ";
const char symbol_argument_name[] = "argument 3 (symbols)";
const char code_page_head[] = "veltrane: a character the ANSI code page does not hold, in ";
const char code_page_middle[] = ": ";
const char usage_head[] =
    "Usage: veltrane [OPTION...] [LENGTH [COUNT [SYMBOLS]]]\n"
    "  In SYMBOLS, D N B Y stand for \" % & \\.";
const char usage_options_head[] = "  Options:";
// A flag written with a value, such as --quiet=1, is reported as unknown too, since
// valued_with_sign accepts the sign only for options that take a value.
const char unknown_option_head[] = "veltrane: unknown option: ";
// Serves an option that ends the command line with no value after it, and also an empty value
// where the option refuses one.
const char missing_value_head[] = "veltrane: option needs a value: ";
const char needs_words_head[] = "veltrane: option works only with --words: ";
const char not_with_words_head[] = "veltrane: option does not work with --words: ";
const char not_a_minimum_head[] = "veltrane: option needs a number from 0 to 100: ";
const char no_separator_characters_head[] = "veltrane: option leaves no separator characters: ";
// The range is 0x20 to 0x7E, as in check_values. Bytes of 0x80 and above fail there whether char
// is signed or not.
const char separator_character_head[] = "veltrane: --separator-from takes ASCII characters from space to ~ only: ";
const char not_together_head[] = "veltrane: option does not work with ";
const char not_together_tail[] = ": ";
const char unknown_shell_head[] = "veltrane: no completion script for the shell: ";
// checked_command_line tests the language before anything else, so --help --lang=fr ends in this
// refusal and shows no help.
const char bad_language_head[] = "veltrane: --lang takes ja or en: ";
const char needs_option_message[] = "veltrane: option works only with {needed}: {option}";
// check_values takes the limit from longest_clear_after; the placeholder keeps that number out of
// the text.
const char not_seconds_message[] = "veltrane: option needs a number of seconds from 0 to {longest}: {option}";
const char third_argument_head[] = "veltrane: at most 2 arguments with ";
const char third_argument_tail[] = ": argument 3 ";
// Positional arguments from the fourth on are kept in command.ignored, and they alone do not stop
// the run.
const char ignored_argument_head[] = "veltrane: unused argument (ignored): argument ";
// In veltrane 12 5 --quiet the reading of options stops at 12, so --quiet becomes the third
// argument.
const char symbol_option_head[] = "veltrane: argument 3 ";
const char symbol_option_tail[] = " was read as symbols (options go before the first argument).";
// Where a line of SYMBOLS ends in three backslashes and n, the text holds a backslash and then a
// line end.
const char help_head[] =
    "Usage: veltrane [OPTION...] [LENGTH [COUNT [SYMBOLS]]]\n"
    "       veltrane --words [OPTION...] [WORDS [COUNT]]\n"
    "       veltrane [OPTION...] --help | -h | --version | -V\n"
    "Generates random passwords from digits, letters and the symbols you choose.\n"
    "With --words it generates passphrases: words joined by a separator.\n"
    "\n"
    "Arguments (the dialogue asks for what is missing; with all three it asks\n"
    "nothing):\n"
    "  LENGTH            characters in one password\n"
    "  COUNT             number of passwords\n"
    "  SYMBOLS           symbols added to the digits and letters; D N B Y stand\n"
    "                    for \" % & \\\n"
    "  Arguments after the third are not used; a warning goes to standard error\n"
    "\n"
    "Options (before the first argument, in any order; they apply to every pass\n"
    "of the dialogue):";
// The '' in the pipe example is a third argument that adds no symbols. With it all three are
// given, so no question is asked.
const char posix_help_examples[] =
    "Examples (300 initial passwords for accounts, into a file only you can read,\n"
    "or into a pipe):\n"
    "  veltrane --quiet --output=initial.txt --all-symbols 16 300\n"
    "  paste -d: users.txt <(veltrane --quiet 12 300 '') | chpasswd\n"
    "Example (a password into the clipboard, cleared 45 seconds later):\n"
    "  veltrane --copy --all-symbols 20 1\n";
const char windows_help_examples[] =
    "Examples (300 initial passwords for accounts, into a file only you can read;\n"
    "the same in cmd and in PowerShell):\n"
    "  veltrane --quiet --no-symbols --output=initial.txt 12 300\n"
    "  veltrane --quiet --output=initial.txt --all-symbols 16 300\n"
    "Example (a password into the clipboard, cleared 45 seconds later):\n"
    "  veltrane --copy --all-symbols 20 1\n";
const char help_word_examples[] =
    "Example (for a site that asks for 2 digits and 1 symbol):\n"
    "  veltrane --all-symbols --min-digits=2 --min-symbols=1 12 5\n"
    "Example (for rules that ask for digits and capitals: capitalized words\n"
    "joined by digits):\n"
    "  veltrane --words --capitalize --separator-from=0123456789 --strength 5 3\n"
    "  (the rules are for sites that still ask for them; NIST SP 800-63B-4 asks\n"
    "  for length, 15 characters for a password used alone, and no class rules)\n"
    "Example (6 words of the English list, and their strength):\n"
    "  veltrane --words --word-list=en --strength 6 2\n"
    "\n";
// The example texts close their last line; this text and help_head leave theirs open.
const char help_statuses[] =
    "Exit status:\n"
    "  0  success\n"
    "  1  the input ended during a question, the random source failed, out of\n"
    "     memory, standard output could not be written, or a file could not be\n"
    "     opened, written or replaced (in the dialogue after that pass's finish\n"
    "     question)\n"
    "  2  LENGTH or COUNT is not a number in the range of 32 bits, an unknown\n"
    "     option, an option without its value, options that do not go together,\n"
    "     --every-class or a minimum that cannot be met (too short, a class the\n"
    "     pool lacks, met less than once in 10000 draws), no characters left,\n"
    "     or a word list file that cannot be read, is not a word list or is the\n"
    "     --output file";
const char licence_line[] = "Licence: MIT (Copyright (c) 2026 the Veltrane authors)";
const char list_separator[] = ", ";
const char last_alternative_separator[] = " or ";

}  // namespace en
}  // namespace veltrane
