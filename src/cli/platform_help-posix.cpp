/*
 * Gives the help its POSIX wording and answers false to both platform questions.
 */
#include "cli/cli_texts.h"
#include "cli/platform_help.h"

namespace veltrane {

const char* platform_help_examples() { return posix_help_examples(); }

const char* help_request_forms() { return "--help | -h"; }

const char* language_choice_help() { return posix_language_choice(); }

const char* symbol_question_ended() { return symbols_input_ended(); }

// A slash begins an ordinary path here, so /h or /help is never taken as a request.
bool is_platform_help_request(const std::string&) { return false; }

bool shells_keep_apostrophes() { return false; }

}  // namespace veltrane
