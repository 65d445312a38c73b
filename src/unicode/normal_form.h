#pragma once

#include <string>
#include <string_view>

namespace veltrane {

// `text` in Unicode's Normalization Form C: decomposed canonically, its
// combining marks in their canonical order, then composed again, so that two
// spellings of one text (é as one code point, or as e and U+0301) are one.
std::u32string nfc(std::u32string_view text);

}  // namespace veltrane
