#pragma once
// The program's own texts. Each room writes its texts once, in a .def file of
// entries
//
//   VELTRANE_TEXT(name, "Japanese", "English")
//
// each a whole sentence, line or block of lines, with a named place "{name}"
// for every value it shows (text_places.h). The room's *_texts.h declares
// them (VELTRANE_TEXT_DECLARED for each entry), and its *_texts.cpp defines
// them (VELTRANE_TEXT_DEFINED), a file compiled three times: into namespace
// cp932 with code page 932 as the execution character set, into namespace
// utf8 with UTF-8, both from the Japanese column, and into namespace en from
// the English one, which must be ASCII alone. The build names the namespace
// in VELTRANE_TEXT_SET. The rest of the code asks for a text through the
// accessor `name()`, which returns it in the language and encoding chosen at
// start-up.
#include "console/text_encoding.h"
#include "console/text_language.h"

namespace veltrane {

// Whether `text` is ASCII alone, as every English text is.
constexpr bool is_ascii(const char* text) {
  for (; *text != '\0'; ++text) {
    if ((static_cast<unsigned char>(*text) & 0x80) != 0) return false;
  }
  return true;
}

}  // namespace veltrane

// The declarations of a text in the three sets, and its accessor.
#define VELTRANE_TEXT_DECLARED(name) \
  namespace cp932 {                  \
  extern const char name[];          \
  }                                  \
  namespace utf8 {                   \
  extern const char name[];          \
  }                                  \
  namespace en {                     \
  extern const char name[];          \
  }                                  \
  inline const char* name() { return in_chosen_language(en::name, cp932::name, utf8::name); }

// The definition of a text in the set being built, inside its namespace.
#define VELTRANE_TEXT_DEFINED(name, japanese, english)                                    \
  static_assert(::veltrane::is_ascii(english), "the English form of " #name " is ASCII"); \
  const char name[] = VELTRANE_TEXT_COLUMN(VELTRANE_TEXT_SET, japanese, english);

// The column of an entry that the set `set` is built from.
#define VELTRANE_TEXT_COLUMN(set, japanese, english) VELTRANE_TEXT_COLUMN_OF(set, japanese, english)
#define VELTRANE_TEXT_COLUMN_OF(set, japanese, english) VELTRANE_TEXT_COLUMN_##set(japanese, english)
#define VELTRANE_TEXT_COLUMN_cp932(japanese, english) japanese
#define VELTRANE_TEXT_COLUMN_utf8(japanese, english) japanese
#define VELTRANE_TEXT_COLUMN_en(japanese, english) english
