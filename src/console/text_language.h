#pragma once

#include <optional>
#include <string>

namespace veltrane {

// The languages the program's own texts are written in. The Japanese texts
// are the program's own (what the C locale shows); the English ones are their
// translation, ASCII alone.
enum class text_language { japanese, english };

// The language gettext would choose for the messages from these variables
// (null for one that is not set), with catalogues for Japanese and English:
// the locale is the first of LC_ALL, LC_MESSAGES and LANG that is set and not
// empty; for a locale other than C, POSIX and C.*, the first entry of
// LANGUAGE's list that is Japanese or English decides; otherwise the locale's
// language, where C, POSIX and C.* are Japanese and every language but
// Japanese is English. Nothing when none of the three locale variables is set.
struct locale_variables {
  const char* lc_all = nullptr;
  const char* lc_messages = nullptr;
  const char* lang = nullptr;
  const char* language = nullptr;
};
std::optional<text_language> language_of_locale(const locale_variables& variables);

// The locale of the messages: the first of LC_ALL, LC_MESSAGES and LANG that
// is set and not empty, else the user's (user_interface_locale).
std::string user_locale();

// The language of the texts: the one chosen on the command line, else the
// one of the environment's variables, else the user's (user_language.h).
// Worked out the first time a text is wanted, from the environment alone.
text_language chosen_text_language();

// Makes `language` the texts' language for the run (`--lang`); called before
// the first text is wanted.
void choose_text_language(text_language language);

// The language choose_text_language chose, if it was called.
std::optional<text_language> asked_text_language();

// The one of a text's forms that is in the chosen language and encoding.
const char* in_chosen_language(const char* english, const char* cp932, const char* utf8);

}  // namespace veltrane
