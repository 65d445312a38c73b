#pragma once

#include <cstring>

namespace veltrane {

// The character sets the program's own texts are built in.
enum class text_encoding { cp932, utf8 };

// The encoding for a locale: UTF-8 when its codeset is UTF-8, and, for a
// locale that is not installed (no codeset), when its name says UTF-8
// ("ja_JP.UTF-8", "en_US.utf8"); code page 932 for every other locale.
text_encoding encoding_of_locale(const char* codeset, const char* name);

// The encoding the texts are written in: code page 932 until
// settle_text_encoding has chosen.
text_encoding chosen_text_encoding();

// Chooses the texts' encoding from the user's locale (on Windows the texts
// stay code page 932 bytes; a console shows them through its wide-character
// interface). Called once at start-up; the locale itself is asked the first
// time a text depends on it, so that a run that writes no such text never
// loads the locale's data.
void settle_text_encoding();

// The one of the two forms of a text that is in the chosen encoding. A text
// that is the same bytes in both (ASCII alone) needs no choice.
inline const char* in_chosen_encoding(const char* cp932, const char* utf8) {
  if (std::strcmp(cp932, utf8) == 0) return utf8;
  return chosen_text_encoding() == text_encoding::utf8 ? utf8 : cp932;
}

}  // namespace veltrane
