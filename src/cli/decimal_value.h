#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace veltrane {

// Base-10 value of a command-line number: leading white space, an optional
// sign, then digits; whatever follows the digits is ignored. Nothing when no
// digit follows, or when the value does not fit a 32-bit signed integer.
std::optional<std::int32_t> decimal_value(std::string text);

// What decimal_value ignores after the digits of a number it converts; empty
// when nothing follows them or when the text is no number.
std::string text_after_digits(const std::string& text);

}  // namespace veltrane
