#pragma once

#include <initializer_list>
#include <string>
#include <utility>

namespace veltrane {

// A text of the program's with named places for values, written "{name}"
// where the value goes, so that each language puts it where its sentence
// wants it: `text` with every place of `values` filled in. A place without
// a value stays as written.
std::string with_values(const char* text, std::initializer_list<std::pair<const char*, std::string>> values);

}  // namespace veltrane
