#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace veltrane {

// A value for a named place of a text: the place "{file}" is {"file", value}.
using text_place = std::pair<const char*, std::string>;

// `text`, a whole sentence of the program's, with each of its places,
// "{name}", holding the value given for that name, so that each language puts
// a value where its sentence wants it; a place without a value stays as it
// is, and a value is put in as it is, never read for places of its own. The
// names are ASCII letters and underscores; in code page 932 a '{' may also be
// the second byte of a character (ボ is 0x83 0x7B), which the texts' test
// finds when one is read as a place.
std::string with_values(const char* text, std::initializer_list<text_place> values);

}  // namespace veltrane
