#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <initializer_list>

#include "console/locale_encoding.h"

namespace veltrane {

namespace {

// The locale name setlocale(LC_CTYPE, "") goes by: the first of LC_ALL,
// LC_CTYPE and LANG that is set and not empty.
const char* locale_name_from_environment() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "";
}

}  // namespace

// Looks at the user's locale only to learn its codeset: the program itself
// goes on in the "C" locale, so nothing else depends on the environment.
text_encoding locale_text_encoding() {
  const char* codeset = nullptr;
  if (std::setlocale(LC_CTYPE, "") != nullptr) codeset = nl_langinfo(CODESET);
  const text_encoding encoding = encoding_of_locale(codeset, locale_name_from_environment());
  std::setlocale(LC_CTYPE, "C");
  return encoding;
}

}  // namespace veltrane
