#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace veltrane {

// A value for a named place of a text: the place "{file}" is {"file", value}.
using text_value = std::pair<const char*, std::string>;

// `text`, a whole sentence of the program's, with each of its places,
// "{name}", holding the value given for that name; a place without a value
// stays as it is. The names are ASCII letters and underscores; in code page
// 932 a '{' may also be the second byte of a character (ボ is 0x83 0x7B), and
// no text of the program's holds such a character just before a place's
// name and its '}'.
std::string with_values(const char* text, std::initializer_list<text_value> values);

}  // namespace veltrane
