#include "pool/symbols.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace veltrane {

const char symbol_list[] = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

namespace {

std::string sorted_as_signed_bytes(std::string text) {
  std::sort(text.begin(), text.end(), [](char left, char right) {
    return static_cast<signed char>(left) < static_cast<signed char>(right);
  });
  return text;
}

std::string without_repeats(std::string text) {
  char previous = '\0';
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == previous) {
      text.erase(at, 1);
    } else {
      previous = text[at];
      ++at;
    }
  }
  return text;
}

char resolve_alias(char byte) {
  switch (byte) {
    case 'D': return '"';
    case 'N': return '%';
    case 'B': return '&';
    case 'Y': return '\\';
    default: return byte;
  }
}

}  // namespace

std::string alphanumerics() {
  return "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
}

std::string normalise_symbols(std::string text, symbol_origin origin) {
  text = without_repeats(sorted_as_signed_bytes(std::move(text)));
  if (origin != symbol_origin::command_line) return text;
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  std::transform(text.begin(), text.end(), text.begin(), resolve_alias);
  return text;
}

}  // namespace veltrane
