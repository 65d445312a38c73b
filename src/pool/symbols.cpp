#include "pool/symbols.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace veltrane {

const char symbol_list[] = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

namespace {

std::string sorted_as_signed_bytes(std::string text) {
  std::sort(text.begin(), text.end(),
            [](char left, char right) { return static_cast<signed char>(left) < static_cast<signed char>(right); });
  return text;
}

// Drops every byte equal to the one before it, a NUL at the front counting as
// a repeat of the NUL before the text. Linear, for answers of any length.
std::string without_repeats(std::string text) {
  text.erase(0, std::min(text.find_first_not_of('\0'), text.size()));
  text.erase(std::unique(text.begin(), text.end()), text.end());
  return text;
}

char resolve_alias(char byte) {
  switch (byte) {
    case 'D':
      return '"';
    case 'N':
      return '%';
    case 'B':
      return '&';
    case 'Y':
      return '\\';
    default:
      return byte;
  }
}

}  // namespace

std::string alphanumerics() { return "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"; }

std::string normalise_symbols(std::string text, symbol_origin origin) {
  text = without_repeats(sorted_as_signed_bytes(std::move(text)));
  if (origin != symbol_origin::command_line) return text;
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  std::transform(text.begin(), text.end(), text.begin(), resolve_alias);
  return text;
}

}  // namespace veltrane
