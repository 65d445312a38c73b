#include "cli/decimal_value.h"

#include <cstddef>

namespace veltrane {

namespace {

bool is_white_space(char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

bool is_digit(char byte) { return byte >= '0' && byte <= '9'; }

// Where the digits of a number begin: after the white space and the sign.
std::size_t digits_begin(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size() && is_white_space(text[at])) ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  return at;
}

}  // namespace

std::optional<std::int32_t> decimal_value(std::string text) {
  std::size_t at = digits_begin(text);
  const bool negative = at > 0 && text[at - 1] == '-';
  if (at == text.size() || !is_digit(text[at])) return std::nullopt;

  // The magnitude is kept within 2^31, the largest one either sign can take.
  const std::int64_t limit = negative ? INT64_C(2147483648) : INT64_C(2147483647);
  std::int64_t magnitude = 0;
  for (; at < text.size() && is_digit(text[at]); ++at) {
    magnitude = magnitude * 10 + (text[at] - '0');
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string text_after_digits(const std::string& text) {
  if (!decimal_value(text)) return std::string();
  std::size_t at = digits_begin(text);
  while (at < text.size() && is_digit(text[at])) ++at;
  return text.substr(at);
}

}  // namespace veltrane
