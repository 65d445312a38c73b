#include <windows.h>

#include "console/user_language.h"

namespace veltrane {

// Windows seldom sets the locale variables; its users choose the language
// of their interface, and that is the texts' language when nothing else says.
text_language user_interface_language() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? text_language::japanese : text_language::english;
}

// The display language's name, "es-ES", as POSIX writes a locale's, "es_ES";
// empty when Windows has none for it.
std::string user_interface_locale() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH];
  if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) == 0) {
    return std::string();
  }
  std::string locale;
  for (const wchar_t* character = name; *character != L'\0'; ++character) {
    locale.push_back(*character == L'-' ? '_' : static_cast<char>(*character & 0x7f));
  }
  return locale;
}

}  // namespace veltrane
