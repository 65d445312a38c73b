#include "console/text_language.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/text_encoding.h"
#include "console/user_language.h"

namespace veltrane {

namespace {

// Chosen once, at start-up: by `--lang`, or from the environment the first
// time a text is wanted; `asked` keeps what --lang chose.
text_language chosen = text_language::japanese;
bool settled = false;
std::optional<text_language> asked;  // by --lang

bool is_set(const char* value) { return value != nullptr && *value != '\0'; }

// The language part of a locale or LANGUAGE entry: "ja_JP.UTF-8@x" -> "ja".
std::string language_part(const std::string& name) { return name.substr(0, name.find_first_of("_.@")); }

// C, POSIX and C.anything: the untranslated texts.
bool is_c_locale(const std::string& name) { return name == "C" || name == "POSIX" || name.compare(0, 2, "C.") == 0; }

// The first entry of a LANGUAGE list that has a catalogue, if any.
bool language_list_choice(const std::string& list, text_language& language) {
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(':', start), list.size());
    const std::string entry = language_part(list.substr(start, end - start));
    if (entry == "ja" || entry == "en") {
      language = entry == "ja" ? text_language::japanese : text_language::english;
      return true;
    }
    start = end + 1;
  }
  return false;
}

// The first of the locale variables that is set and not empty, or nullptr.
const char* messages_locale(const locale_variables& variables) {
  for (const char* value : {variables.lc_all, variables.lc_messages, variables.lang}) {
    if (is_set(value)) return value;
  }
  return nullptr;
}

locale_variables environment_variables() {
  locale_variables variables;
  variables.lc_all = std::getenv("LC_ALL");
  variables.lc_messages = std::getenv("LC_MESSAGES");
  variables.lang = std::getenv("LANG");
  variables.language = std::getenv("LANGUAGE");
  return variables;
}

}  // namespace

std::optional<text_language> language_of_locale(const locale_variables& variables) {
  const char* locale = messages_locale(variables);
  if (locale == nullptr) return std::nullopt;
  if (is_c_locale(locale)) return text_language::japanese;
  text_language listed = text_language::japanese;
  if (is_set(variables.language) && language_list_choice(variables.language, listed)) return listed;
  return language_part(locale) == "ja" ? text_language::japanese : text_language::english;
}

text_language chosen_text_language() {
  if (!settled) {
    // The user's interface language is asked only when no variable says.
    const std::optional<text_language> from_locale = language_of_locale(environment_variables());
    chosen = from_locale ? *from_locale : user_interface_language();
    settled = true;
  }
  return chosen;
}

std::string user_locale() {
  const char* locale = messages_locale(environment_variables());
  return locale != nullptr ? std::string(locale) : user_interface_locale();
}

void choose_text_language(text_language language) {
  chosen = language;
  settled = true;
  asked = language;
}

std::optional<text_language> asked_text_language() { return asked; }

const char* in_chosen_language(const char* english, const char* cp932, const char* utf8) {
  if (chosen_text_language() == text_language::english) return english;
  return in_chosen_encoding(cp932, utf8);
}

}  // namespace veltrane
