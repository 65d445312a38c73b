#pragma once

#include <string>
#include <string_view>

namespace veltrane {

// The code points of `text`, well-formed UTF-8, into `code_points`; false
// when `text` is not (a sequence cut short, an overlong form, a surrogate or
// a value beyond U+10FFFF), leaving `code_points` undefined.
bool decode_utf8(std::string_view text, std::u32string& code_points);

// `code_points` in UTF-8.
std::string utf8_of(std::u32string_view code_points);

}  // namespace veltrane
