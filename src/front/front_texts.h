#pragma once
#include "console/text_set.h"
#include "front/prompt_kind.h"

// The console front end's texts (front_texts.cpp); each accessor returns its
// text in the encoding chosen at start-up.
namespace veltrane {

VELTRANE_TEXT(version_identifier)
VELTRANE_TEXT(banner_head)
VELTRANE_TEXT(banner_tail)
VELTRANE_TEXT_BY(prompt_head, prompt_kind)
VELTRANE_TEXT_BY(prompt_tail, prompt_kind)
VELTRANE_TEXT_BY(limit_head, prompt_kind)
VELTRANE_TEXT_BY(limit_tail, prompt_kind)
VELTRANE_TEXT(digits_message)
VELTRANE_TEXT(length_echo_head)
VELTRANE_TEXT(count_echo_head)
VELTRANE_TEXT(echo_tail)
VELTRANE_TEXT(argument_error_head)
VELTRANE_TEXT(length_argument_name)
VELTRANE_TEXT(count_argument_name)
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
VELTRANE_TEXT(third_argument_head)
VELTRANE_TEXT(third_argument_tail)
VELTRANE_TEXT(not_together_head)
VELTRANE_TEXT(not_together_tail)
VELTRANE_TEXT(unknown_shell_head)
VELTRANE_TEXT(ignored_argument_head)
VELTRANE_TEXT(text_after_digits_head)
VELTRANE_TEXT(text_after_digits_value)
VELTRANE_TEXT(text_after_digits_ignored)
VELTRANE_TEXT(text_after_digits_tail)
VELTRANE_TEXT(symbol_option_head)
VELTRANE_TEXT(symbol_option_tail)
VELTRANE_TEXT(empty_pool_message)
VELTRANE_TEXT(strength_head)
VELTRANE_TEXT(strength_tail)
VELTRANE_TEXT(shortfall_head)
VELTRANE_TEXT(shortfall_middle)
VELTRANE_TEXT(shortfall_other)
VELTRANE_TEXT(shortfall_tail)
VELTRANE_TEXT(missing_class_head)
VELTRANE_TEXT_BY(class_name, int)
VELTRANE_TEXT(missing_class_tail)
VELTRANE_TEXT(rules_shortfall_head)
VELTRANE_TEXT(rules_shortfall_middle)
VELTRANE_TEXT(rules_shortfall_separator)
VELTRANE_TEXT(rules_shortfall_tail)
VELTRANE_TEXT(seldom_met_head)
VELTRANE_TEXT(seldom_met_tail)
VELTRANE_TEXT(end_of_input_message)
VELTRANE_TEXT(output_failure_message)
VELTRANE_TEXT(out_of_memory_message)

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

}  // namespace veltrane
