#pragma once
// Declarations of the program's own texts. Each *_texts.cpp file is written
// once, in UTF-8, and compiled twice: into namespace cp932 with code page 932
// as the execution character set, and into namespace utf8 with UTF-8 (the
// build defines VELTRANE_TEXT_SET to the namespace). Its English form, ASCII
// alone, is in namespace en, in the *_texts_en.cpp file beside it: a text
// declared here without one does not link. The rest of the code asks for a
// text through the accessor of the same name, which returns it in the
// language and encoding chosen at start-up.
#include "console/text_encoding.h"
#include "console/text_language.h"

// A text: `name()` returns it.
#define VELTRANE_TEXT(name) \
  namespace cp932 {         \
  extern const char name[]; \
  }                         \
  namespace utf8 {          \
  extern const char name[]; \
  }                         \
  namespace en {            \
  extern const char name[]; \
  }                         \
  inline const char* name() { return in_chosen_language(en::name, cp932::name, utf8::name); }

// A family of texts chosen by a key: `name(key)` returns one.
#define VELTRANE_TEXT_BY(name, key_type) \
  namespace cp932 {                      \
  const char* name(key_type key);        \
  }                                      \
  namespace utf8 {                       \
  const char* name(key_type key);        \
  }                                      \
  namespace en {                         \
  const char* name(key_type key);        \
  }                                      \
  inline const char* name(key_type key) { return in_chosen_language(en::name(key), cp932::name(key), utf8::name(key)); }
