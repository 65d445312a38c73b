#pragma once

#include <string>

namespace veltrane {

// "U+00E9", "U+1F600": how a character is named whatever can show it.
std::string code_point_name(char32_t code);

// What the Unicode Character Database says of one code point, from the
// tables the build writes from it (unicode_tables.h).

// White space or a separator, a control, a format character (such as the
// byte order mark or a zero-width space), private use, a surrogate or an
// unassigned code point: a character that does not show what it is.
bool is_unprintable(char32_t code);

// Its canonical combining class; 0 for a starter.
unsigned combining_class(char32_t code);

// Its simple upper-case mapping; itself when it has none (every character
// of a script without case among them).
char32_t simple_upper(char32_t code);

// Its canonical decomposition of one level into `first` and `second` (0 when
// it decomposes into one code point); false when it has none. Hangul
// syllables, decomposed by their arithmetic, are not among them.
bool canonical_decomposition(char32_t code, char32_t& first, char32_t& second);

// Whether the NFC quick check of `code` says No or Maybe: a text may change
// in Normalization Form C only where it holds such a character, or marks out
// of their canonical order.
bool fails_nfc_quick_check(char32_t code);

// The primary composite of `first` and `second`, or 0 when there is none;
// Hangul syllables, composed by their arithmetic, are not among them.
char32_t primary_composite(char32_t first, char32_t second);

}  // namespace veltrane
