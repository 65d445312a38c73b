#pragma once

#include <string>

namespace veltrane {

// What the command line's help says and takes differently on each platform:
// on Windows for cmd and PowerShell, elsewhere for a POSIX shell.

// The help's examples for the shells of this platform.
const char* platform_help_examples();

// The forms that ask for the help, as the help's synopsis lists them.
const char* help_request_forms();

// How the language of the texts is chosen without --lang, as the help of
// --lang says it.
const char* language_choice_help();

// The message for the end of the input at the symbol question, which says
// how the platform's shells give the symbols on the command line.
const char* symbol_question_ended();

// Whether an argument among the options asks for the help the platform's own
// way (on Windows /?, -?, /h and /help, the letters in either case; nothing
// elsewhere, where each is an argument like any).
bool is_platform_help_request(const std::string& argument);

// Whether a symbol argument written in apostrophes ('', '#$') reaches the
// program with them, as cmd hands it over (Windows); a POSIX shell takes
// them away.
bool shells_keep_apostrophes();

}  // namespace veltrane
