/*
 * Gives the help its Windows wording and recognises the Windows ways of asking for it.
 */
#include "cli/cli_texts.h"
#include "cli/platform_help.h"

namespace veltrane {

const char* platform_help_examples() { return windows_help_examples(); }

const char* help_request_forms() { return "--help | -h | /?"; }

const char* language_choice_help() { return windows_language_choice(); }

const char* symbol_question_ended() { return windows_symbols_input_ended(); }

bool is_platform_help_request(const std::string& argument) {
  std::string lower = argument;
  for (char& byte : lower) {
    // Folds ASCII letters alone, whatever the locale: /HELP becomes /help and matches below, while
    // /helpme does not, as the whole argument is compared.
    if (byte >= 'A' && byte <= 'Z') byte = static_cast<char>(byte - 'A' + 'a');
  }
  return lower == "/?" || lower == "-?" || lower == "/h" || lower == "/help";
}

bool shells_keep_apostrophes() { return true; }

}  // namespace veltrane
