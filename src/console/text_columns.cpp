#include "console/text_columns.h"

#include <algorithm>

#include "console/text_encoding.h"

namespace veltrane {

namespace {

// A code page 932 character of two bytes begins with one of these.
bool is_cp932_lead(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

}  // namespace

std::size_t character_size(const std::string& text, std::size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  std::size_t size = 1;
  if (chosen_text_encoding() == text_encoding::utf8) {
    while (at + size < text.size() && (static_cast<unsigned char>(text[at + size]) & 0xC0) == 0x80) ++size;
    if (byte < 0xC0) size = 1;
  } else if (is_cp932_lead(byte)) {
    size = 2;
  }
  return std::min(size, text.size() - at);
}

std::size_t text_columns(const std::string& text) {
  std::size_t columns = 0;
  for (std::size_t at = 0; at < text.size(); at += character_size(text, at)) {
    // The kana and kanji take three bytes or more in UTF-8, and two columns.
    const auto byte = static_cast<unsigned char>(text[at]);
    const bool utf8 = chosen_text_encoding() == text_encoding::utf8;
    columns += (utf8 ? byte >= 0xE0 : is_cp932_lead(byte)) ? 2 : 1;
  }
  return columns;
}

}  // namespace veltrane
