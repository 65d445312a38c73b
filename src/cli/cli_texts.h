#pragma once
#include "console/text_set.h"

// The command line's texts (cli_texts.cpp): its usage, refusals and warnings;
// each accessor returns its text in the encoding chosen at start-up.
namespace veltrane {

VELTRANE_TEXT(argument_error_head)
VELTRANE_TEXT(symbol_argument_name)
VELTRANE_TEXT(code_page_head)
VELTRANE_TEXT(code_page_middle)
VELTRANE_TEXT(usage_head)
VELTRANE_TEXT(usage_options_head)
VELTRANE_TEXT(unknown_option_head)
VELTRANE_TEXT(missing_value_head)
VELTRANE_TEXT(needs_words_head)
VELTRANE_TEXT(not_with_words_head)
VELTRANE_TEXT(not_a_minimum_head)
VELTRANE_TEXT(no_separator_characters_head)
VELTRANE_TEXT(separator_character_head)
VELTRANE_TEXT(bad_language_head)
VELTRANE_TEXT(needs_option_message)
VELTRANE_TEXT(not_seconds_message)
VELTRANE_TEXT(third_argument_head)
VELTRANE_TEXT(third_argument_tail)
VELTRANE_TEXT(not_together_head)
VELTRANE_TEXT(not_together_tail)
VELTRANE_TEXT(unknown_shell_head)
VELTRANE_TEXT(ignored_argument_head)
VELTRANE_TEXT(symbol_option_head)
VELTRANE_TEXT(symbol_option_tail)

// What `--help` writes before the options' lines, and after them the
// examples of accounts' passwords for the platform's shells, those of the
// rules and passphrases, and the exit statuses (which end without a line
// end); the licence line of `--version`.
VELTRANE_TEXT(help_head)
VELTRANE_TEXT(posix_help_examples)
VELTRANE_TEXT(windows_help_examples)
VELTRANE_TEXT(help_word_examples)
VELTRANE_TEXT(help_statuses)
VELTRANE_TEXT(licence_line)

// How the help joins the names of a list: after each, and before the last of
// alternatives ("not with A, B or C").
VELTRANE_TEXT(list_separator)
VELTRANE_TEXT(last_alternative_separator)

}  // namespace veltrane
