// Every user-facing text, byte for byte, in both of the encodings it is built
// in, and every English one.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_texts.h"
#include "cli/option_help.h"
#include "cli/option_texts.h"
#include "console/text_language.h"
#include "front/front_texts.h"
#include "front/passphrase_texts.h"
#include "output/output_texts.h"
#include "pool/pool_texts.h"
#include "words/words_texts.h"

namespace veltrane {
namespace {

constexpr prompt_kind every_prompt_kind[] = {prompt_kind::length, prompt_kind::count, prompt_kind::symbol_mode,
                                             prompt_kind::finish, prompt_kind::words, prompt_kind::passphrases};

struct text_case {
  const char* name;
  std::string built_cp932;
  std::string built_utf8;
  std::string cp932;
  std::string utf8;
};

// Both builds of every text, against its bytes in each encoding.
TEST(texts, exist_as_code_page_932_and_as_utf8) {
  // One text per line, its bytes as generated.
  // clang-format off
  const text_case cases[] = {
    {"prompt_head(prompt_kind::length)", cp932::prompt_head(prompt_kind::length), utf8::prompt_head(prompt_kind::length), std::string("\x83\x70\x83\x58\x83\x8f\x81\x5b\x83\x68\x8c\x85\x90\x94\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x89\xba\x82\xb3\x82\xa2\x28", 31), std::string("\xe3\x83\x91\xe3\x82\xb9\xe3\x83\xaf\xe3\x83\xbc\xe3\x83\x89\xe6\xa1\x81\xe6\x95\xb0\xe3\x82\x92\xe5\x85\xa5\xe5\x8a\x9b\xe3\x81\x97\xe3\x81\xa6\xe4\xb8\x8b\xe3\x81\x95\xe3\x81\x84\x28", 46)},
    {"prompt_tail(prompt_kind::length)", cp932::prompt_tail(prompt_kind::length), utf8::prompt_tail(prompt_kind::length), std::string("\x8c\x85\x88\xc8\x89\xba\x29", 7), std::string("\xe6\xa1\x81\xe4\xbb\xa5\xe4\xb8\x8b\x29", 10)},
    {"limit_head(prompt_kind::length)", cp932::limit_head(prompt_kind::length), utf8::limit_head(prompt_kind::length), std::string("\x8c\x85\x90\x94\x82\xaa\x91\xe5\x82\xab\x82\xb7\x82\xac\x82\xdc\x82\xb7\x28", 19), std::string("\xe6\xa1\x81\xe6\x95\xb0\xe3\x81\x8c\xe5\xa4\xa7\xe3\x81\x8d\xe3\x81\x99\xe3\x81\x8e\xe3\x81\xbe\xe3\x81\x99\x28", 28)},
    {"limit_tail(prompt_kind::length)", cp932::limit_tail(prompt_kind::length), utf8::limit_tail(prompt_kind::length), std::string("\x8c\x85\x88\xc8\x89\xba\x29", 7), std::string("\xe6\xa1\x81\xe4\xbb\xa5\xe4\xb8\x8b\x29", 10)},
    {"prompt_head(prompt_kind::count)", cp932::prompt_head(prompt_kind::count), utf8::prompt_head(prompt_kind::count), std::string("\x90\xb6\x90\xac\x83\x70\x83\x58\x83\x8f\x81\x5b\x83\x68\x90\x94\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x89\xba\x82\xb3\x82\xa2\x28", 33), std::string("\xe7\x94\x9f\xe6\x88\x90\xe3\x83\x91\xe3\x82\xb9\xe3\x83\xaf\xe3\x83\xbc\xe3\x83\x89\xe6\x95\xb0\xe3\x82\x92\xe5\x85\xa5\xe5\x8a\x9b\xe3\x81\x97\xe3\x81\xa6\xe4\xb8\x8b\xe3\x81\x95\xe3\x81\x84\x28", 49)},
    {"prompt_tail(prompt_kind::count)", cp932::prompt_tail(prompt_kind::count), utf8::prompt_tail(prompt_kind::count), std::string("\x8c\xc2\x88\xc8\x89\xba\x29", 7), std::string("\xe5\x80\x8b\xe4\xbb\xa5\xe4\xb8\x8b\x29", 10)},
    {"limit_head(prompt_kind::count)", cp932::limit_head(prompt_kind::count), utf8::limit_head(prompt_kind::count), std::string("\x8c\xc2\x90\x94\x82\xaa\x91\xe5\x82\xab\x82\xb7\x82\xac\x82\xdc\x82\xb7\x28", 19), std::string("\xe5\x80\x8b\xe6\x95\xb0\xe3\x81\x8c\xe5\xa4\xa7\xe3\x81\x8d\xe3\x81\x99\xe3\x81\x8e\xe3\x81\xbe\xe3\x81\x99\x28", 28)},
    {"limit_tail(prompt_kind::count)", cp932::limit_tail(prompt_kind::count), utf8::limit_tail(prompt_kind::count), std::string("\x8c\xc2\x88\xc8\x89\xba\x29", 7), std::string("\xe5\x80\x8b\xe4\xbb\xa5\xe4\xb8\x8b\x29", 10)},
    {"prompt_head(prompt_kind::symbol_mode)", cp932::prompt_head(prompt_kind::symbol_mode), utf8::prompt_head(prompt_kind::symbol_mode), std::string("\x2d\x2d\x20\x8e\x67\x97\x70\x8b\x4c\x8d\x86\x82\xdc\x82\xbd\x82\xcd\x8f\x9c\x8a\x4f\x8b\x4c\x8d\x86\x82\xcc\x93\xfc\x97\xcd\x20\x2d\x2d", 34), std::string("\x2d\x2d\x20\xe4\xbd\xbf\xe7\x94\xa8\xe8\xa8\x98\xe5\x8f\xb7\xe3\x81\xbe\xe3\x81\x9f\xe3\x81\xaf\xe9\x99\xa4\xe5\xa4\x96\xe8\xa8\x98\xe5\x8f\xb7\xe3\x81\xae\xe5\x85\xa5\xe5\x8a\x9b\x20\x2d\x2d", 48)},
    {"prompt_tail(prompt_kind::symbol_mode)", cp932::prompt_tail(prompt_kind::symbol_mode), utf8::prompt_tail(prompt_kind::symbol_mode), std::string("\x0a\x5b\x30\x5d\x20\x8b\x4c\x8d\x86\x91\x53\x95\x94\x8e\x67\x97\x70\x0a\x5b\x31\x5d\x20\x8e\x67\x97\x70\x8b\x4c\x8d\x86\x93\xfc\x97\xcd\x0a\x5b\x32\x5d\x20\x8f\x9c\x8a\x4f\x8b\x4c\x8d\x86\x93\xfc\x97\xcd", 51), std::string("\x0a\x5b\x30\x5d\x20\xe8\xa8\x98\xe5\x8f\xb7\xe5\x85\xa8\xe9\x83\xa8\xe4\xbd\xbf\xe7\x94\xa8\x0a\x5b\x31\x5d\x20\xe4\xbd\xbf\xe7\x94\xa8\xe8\xa8\x98\xe5\x8f\xb7\xe5\x85\xa5\xe5\x8a\x9b\x0a\x5b\x32\x5d\x20\xe9\x99\xa4\xe5\xa4\x96\xe8\xa8\x98\xe5\x8f\xb7\xe5\x85\xa5\xe5\x8a\x9b", 69)},
    {"limit_head(prompt_kind::symbol_mode)", cp932::limit_head(prompt_kind::symbol_mode), utf8::limit_head(prompt_kind::symbol_mode), std::string("\x30\x81\x60", 3), std::string("\x30\xef\xbd\x9e", 4)},
    {"limit_tail(prompt_kind::symbol_mode)", cp932::limit_tail(prompt_kind::symbol_mode), utf8::limit_tail(prompt_kind::symbol_mode), std::string("\x82\xcc\x89\xbd\x82\xea\x82\xa9\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x89\xba\x82\xb3\x82\xa2\x2e", 25), std::string("\xe3\x81\xae\xe4\xbd\x95\xe3\x82\x8c\xe3\x81\x8b\xe3\x82\x92\xe5\x85\xa5\xe5\x8a\x9b\xe3\x81\x97\xe3\x81\xa6\xe4\xb8\x8b\xe3\x81\x95\xe3\x81\x84\x2e", 37)},
    {"prompt_head(prompt_kind::finish)", cp932::prompt_head(prompt_kind::finish), utf8::prompt_head(prompt_kind::finish), std::string("\x2d\x2d\x20\x8f\x49\x97\xb9\x82\xdc\x82\xbd\x82\xcd\x8d\xc4\x8e\xc0\x8d\x73\x20\x2d\x2d", 22), std::string("\x2d\x2d\x20\xe7\xb5\x82\xe4\xba\x86\xe3\x81\xbe\xe3\x81\x9f\xe3\x81\xaf\xe5\x86\x8d\xe5\xae\x9f\xe8\xa1\x8c\x20\x2d\x2d", 30)},
    {"prompt_tail(prompt_kind::finish)", cp932::prompt_tail(prompt_kind::finish), utf8::prompt_tail(prompt_kind::finish), std::string("\x0a\x5b\x30\x5d\x20\x8f\x49\x97\xb9\x0a\x5b\x31\x5d\x20\x8d\xc4\x8e\xc0\x8d\x73", 20), std::string("\x0a\x5b\x30\x5d\x20\xe7\xb5\x82\xe4\xba\x86\x0a\x5b\x31\x5d\x20\xe5\x86\x8d\xe5\xae\x9f\xe8\xa1\x8c", 25)},
    {"limit_head(prompt_kind::finish)", cp932::limit_head(prompt_kind::finish), utf8::limit_head(prompt_kind::finish), std::string("\x30\x81\x60", 3), std::string("\x30\xef\xbd\x9e", 4)},
    {"limit_tail(prompt_kind::finish)", cp932::limit_tail(prompt_kind::finish), utf8::limit_tail(prompt_kind::finish), std::string("\x82\xcc\x89\xbd\x82\xea\x82\xa9\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x89\xba\x82\xb3\x82\xa2\x2e", 25), std::string("\xe3\x81\xae\xe4\xbd\x95\xe3\x82\x8c\xe3\x81\x8b\xe3\x82\x92\xe5\x85\xa5\xe5\x8a\x9b\xe3\x81\x97\xe3\x81\xa6\xe4\xb8\x8b\xe3\x81\x95\xe3\x81\x84\x2e", 37)},
    {"digits_message", cp932::digits_message, utf8::digits_message, std::string("\x90\x94\x8e\x9a\x82\xbe\x82\xaf\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2\x2e", 27), std::string("\xe6\x95\xb0\xe5\xad\x97\xe3\x81\xa0\xe3\x81\x91\xe3\x82\x92\xe5\x85\xa5\xe5\x8a\x9b\xe3\x81\x97\xe3\x81\xa6\xe3\x81\x8f\xe3\x81\xa0\xe3\x81\x95\xe3\x81\x84\x2e", 40)},
    {"length_echo_head", cp932::length_echo_head, utf8::length_echo_head, std::string("\x83\x70\x83\x58\x83\x8f\x81\x5b\x83\x68\x8c\x85\x90\x94\x82\xcd\x20", 17), std::string("\xe3\x83\x91\xe3\x82\xb9\xe3\x83\xaf\xe3\x83\xbc\xe3\x83\x89\xe6\xa1\x81\xe6\x95\xb0\xe3\x81\xaf\x20", 25)},
    {"count_echo_head", cp932::count_echo_head, utf8::count_echo_head, std::string("\x90\xb6\x90\xac\x83\x70\x83\x58\x83\x8f\x81\x5b\x83\x68\x90\x94\x82\xcd\x20", 19), std::string("\xe7\x94\x9f\xe6\x88\x90\xe3\x83\x91\xe3\x82\xb9\xe3\x83\xaf\xe3\x83\xbc\xe3\x83\x89\xe6\x95\xb0\xe3\x81\xaf\x20", 28)},
    {"echo_tail", cp932::echo_tail, utf8::echo_tail, std::string("\x20\x82\xc5\x82\xb7\x2e", 6), std::string("\x20\xe3\x81\xa7\xe3\x81\x99\x2e", 8)},
    {"include_prompt", cp932::include_prompt, utf8::include_prompt, std::string("\x8e\x67\x97\x70\x82\xb7\x82\xe9\x8b\x4c\x8d\x86\x82\xf0\x93\xfc\x97\xcd\x2e", 19), std::string("\xe4\xbd\xbf\xe7\x94\xa8\xe3\x81\x99\xe3\x82\x8b\xe8\xa8\x98\xe5\x8f\xb7\xe3\x82\x92\xe5\x85\xa5\xe5\x8a\x9b\x2e", 28)},
    {"exclude_prompt", cp932::exclude_prompt, utf8::exclude_prompt, std::string("\x8f\x9c\x8a\x4f\x82\xb7\x82\xe9\x8b\x4c\x8d\x86\x82\xf0\x93\xfc\x97\xcd\x2e", 19), std::string("\xe9\x99\xa4\xe5\xa4\x96\xe3\x81\x99\xe3\x82\x8b\xe8\xa8\x98\xe5\x8f\xb7\xe3\x82\x92\xe5\x85\xa5\xe5\x8a\x9b\x2e", 28)},
    {"symbols_echo_head", cp932::symbols_echo_head, utf8::symbols_echo_head, std::string("\x8e\x67\x97\x70\x82\xb7\x82\xe9\x8b\x4c\x8d\x86\x82\xcd\x20", 15), std::string("\xe4\xbd\xbf\xe7\x94\xa8\xe3\x81\x99\xe3\x82\x8b\xe8\xa8\x98\xe5\x8f\xb7\xe3\x81\xaf\x20", 22)},
    {"symbols_echo_tail", cp932::symbols_echo_tail, utf8::symbols_echo_tail, std::string("\x20\x82\xc5\x82\xb7\x2e", 6), std::string("\x20\xe3\x81\xa7\xe3\x81\x99\x2e", 8)},
    {"destination_heading", cp932::destination_heading, utf8::destination_heading, std::string("\x2d\x2d\x20\x83\x70\x83\x58\x83\x8f\x81\x5b\x83\x68\x83\x74\x83\x40\x83\x43\x83\x8b\x96\xbc\x82\xcc\x93\xfc\x97\xcd\x20\x2d\x2d", 32), std::string("\x2d\x2d\x20\xe3\x83\x91\xe3\x82\xb9\xe3\x83\xaf\xe3\x83\xbc\xe3\x83\x89\xe3\x83\x95\xe3\x82\xa1\xe3\x82\xa4\xe3\x83\xab\xe5\x90\x8d\xe3\x81\xae\xe5\x85\xa5\xe5\x8a\x9b\x20\x2d\x2d", 45)},
    {"screen_choice", cp932::screen_choice, utf8::screen_choice, std::string("\x5b\x30\x5d\x20\x89\xe6\x96\xca\x82\xc9\x8f\x6f\x97\xcd\x82\xb7\x82\xe9\x2e", 19), std::string("\x5b\x30\x5d\x20\xe7\x94\xbb\xe9\x9d\xa2\xe3\x81\xab\xe5\x87\xba\xe5\x8a\x9b\xe3\x81\x99\xe3\x82\x8b\x2e", 26)},
    {"default_file_choice", cp932::default_file_choice, utf8::default_file_choice, std::string("\x5b\x31\x5d\x20\x83\x66\x83\x74\x83\x48\x83\x8b\x83\x67\x83\x74\x83\x40\x83\x43\x83\x8b\x96\xbc\x20", 25), std::string("\x5b\x31\x5d\x20\xe3\x83\x87\xe3\x83\x95\xe3\x82\xa9\xe3\x83\xab\xe3\x83\x88\xe3\x83\x95\xe3\x82\xa1\xe3\x82\xa4\xe3\x83\xab\xe5\x90\x8d\x20", 35)},
    {"open_failure_message", cp932::open_failure_message, utf8::open_failure_message, std::string("\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xf0\x83\x49\x81\x5b\x83\x76\x83\x93\x82\xc5\x82\xab\x82\xdc\x82\xb9\x82\xf1\x81\x49", 30), std::string("\xe3\x83\x95\xe3\x82\xa1\xe3\x82\xa4\xe3\x83\xab\xe3\x82\x92\xe3\x82\xaa\xe3\x83\xbc\xe3\x83\x97\xe3\x83\xb3\xe3\x81\xa7\xe3\x81\x8d\xe3\x81\xbe\xe3\x81\x9b\xe3\x82\x93\xef\xbc\x81", 45)},
    {"completion_message", cp932::completion_message, utf8::completion_message, std::string("\x70\x61\x73\x73\x77\x6f\x72\x64\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xf0\x8d\xec\x90\xac\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x2e", 31), std::string("\x70\x61\x73\x73\x77\x6f\x72\x64\xe3\x83\x95\xe3\x82\xa1\xe3\x82\xa4\xe3\x83\xab\xe3\x82\x92\xe4\xbd\x9c\xe6\x88\x90\xe3\x81\x97\xe3\x81\xbe\xe3\x81\x97\xe3\x81\x9f\x2e", 42)},  };
  // clang-format on
  for (const text_case& text : cases) {
    EXPECT_EQ(text.built_cp932, text.cp932) << text.name;
    EXPECT_EQ(text.built_utf8, text.utf8) << text.name;
  }
}

// Every English text, each named here so that one without its English form
// fails to link: ASCII alone, the same bytes on every console, pipe and file.
TEST(texts, english_forms_are_ascii) {
  const char* const english[] = {
      en::version_identifier,
      en::banner_head,
      en::banner_tail,
      en::digits_message,
      en::length_echo_head,
      en::count_echo_head,
      en::echo_tail,
      en::argument_error_head,
      en::length_argument_name,
      en::count_argument_name,
      en::symbol_argument_name,
      en::code_page_head,
      en::code_page_middle,
      en::usage_head,
      en::usage_options_head,
      en::unknown_option_head,
      en::missing_value_head,
      en::needs_words_head,
      en::not_with_words_head,
      en::not_a_minimum_head,
      en::no_separator_characters_head,
      en::separator_character_head,
      en::missing_class_head,
      en::missing_class_tail,
      en::rules_shortfall_head,
      en::rules_shortfall_middle,
      en::rules_shortfall_separator,
      en::rules_shortfall_tail,
      en::seldom_met_head,
      en::seldom_met_tail,
      en::not_together_head,
      en::not_together_tail,
      en::unknown_shell_head,
      en::bad_language_head,
      en::needs_option_message,
      en::not_seconds_message,
      en::third_argument_head,
      en::third_argument_tail,
      en::ignored_argument_head,
      en::text_after_digits_head,
      en::text_after_digits_value,
      en::text_after_digits_ignored,
      en::text_after_digits_tail,
      en::symbol_option_head,
      en::symbol_option_tail,
      en::empty_pool_message,
      en::strength_head,
      en::strength_tail,
      en::shortfall_head,
      en::shortfall_middle,
      en::shortfall_other,
      en::shortfall_tail,
      en::end_of_input_message,
      en::output_failure_message,
      en::out_of_memory_message,
      en::help_head,
      en::posix_help_examples,
      en::windows_help_examples,
      en::help_word_examples,
      en::help_statuses,
      en::licence_line,
// The texts of every option's entry.
#define VELTRANE_VALUE(id, japanese, english) en::id##_value_name,
#define VELTRANE_OPTION(id, entry, japanese, english) en::id##_help,
#define VELTRANE_OPTION_FAMILY(id, entry, japanese, english, family_japanese, family_english) \
  en::id##_help, en::id##_family,
#define VELTRANE_OPTION_SHARING(entry)
#include "cli/program_options.def"
      en::list_separator,
      en::last_alternative_separator,
      en::word_count_echo_head,
      en::passphrase_count_echo_head,
      en::word_count_argument_name,
      en::passphrase_count_argument_name,
      en::passphrase_strength_head,
      en::include_prompt,
      en::exclude_prompt,
      en::symbols_echo_head,
      en::symbols_echo_tail,
      en::destination_heading,
      en::screen_choice,
      en::default_file_choice,
      en::open_failure_message,
      en::write_failure_message,
      en::completion_message,
      en::file_open_error_head,
      en::file_write_error_head,
      en::random_failure_message,
      en::file_replace_error_head,
      en::symbolic_link_reason,
      en::reparse_point_reason,
      en::directory_reason,
      en::fifo_reason,
      en::socket_reason,
      en::device_reason,
      en::device_name_reason,
      en::kept_file_reason_head,
      en::kept_file_reason_tail,
      en::cleared_copy_message,
      en::uncleared_copy_message,
      en::no_display_message,
      en::no_wayland_tool_message,
      en::no_x11_tool_message,
      en::no_clipboard_tool_message,
      en::tool_exit_message,
      en::tool_signal_message,
      en::not_taken_message,
      en::busy_clipboard_message,
      en::no_waiter_message,
      en::not_ascii_copy_message,
      en::too_large_copy_message,
      en::word_file_head,
      en::word_file_unreadable,
      en::word_file_sentence_end,
      en::word_file_utf16,
      en::word_file_not_utf8,
      en::word_file_too_large,
      en::word_file_too_many_words,
      en::word_file_line_head,
      en::word_file_inner_blank,
      en::word_file_too_few,
      en::printed_words_too_few,
      en::list_echo_head,
      en::list_echo_middle,
      en::list_echo_tail,
      en::ja_list_description,
      en::en_list_description,
  };
  std::vector<std::string> all(std::begin(english), std::end(english));
  for (const prompt_kind kind : every_prompt_kind) {
    for (const char* (*text)(prompt_kind) : {en::prompt_head, en::prompt_tail, en::limit_head, en::limit_tail}) {
      all.emplace_back(text(kind));
    }
  }
  for (int place = 0; place < 4; ++place) all.emplace_back(en::class_name(place));
  for (const std::string& text : all) {
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char byte) { return (byte & 0x80) == 0; })) << text;
  }
}

// The English help as --help writes it, a line at most 80 columns, with
// every platform's examples.
TEST(texts, english_help_lines_are_at_most_80_columns) {
  const text_language before = chosen_text_language();
  choose_text_language(text_language::english);
  const std::string help = help_text();
  choose_text_language(before);
  for (const char* examples : {en::posix_help_examples, en::windows_help_examples}) {
    std::istringstream lines(help + "\n" + examples);
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line); ++count) EXPECT_LE(line.size(), 80u) << line;
    EXPECT_GT(count, 60u);
  }
  EXPECT_NE(help.find("  --lang=ja|en, --lang ja|en"), std::string::npos) << help;
}

TEST(texts, full_width_tilde_of_the_menus_is_the_cp932_wave_or_u_ff5e) {
  for (const prompt_kind kind : {prompt_kind::symbol_mode, prompt_kind::finish}) {
    EXPECT_EQ(std::string(cp932::limit_head(kind)), "0\x81\x60");
    EXPECT_EQ(std::string(utf8::limit_head(kind)), "0\xef\xbd\x9e");
  }
}

}  // namespace
}  // namespace veltrane
