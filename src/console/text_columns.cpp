#include "console/text_columns.h"

#include "console/text_encoding.h"

namespace veltrane {

namespace {

// A code page 932 character of two bytes begins with one of these.
bool is_cp932_lead(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

}  // namespace

std::size_t text_columns(const std::string& text) {
  const bool utf8 = chosen_text_encoding() == text_encoding::utf8;
  std::size_t columns = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (utf8) {
      // The kana and kanji take three bytes or more, and two columns.
      if ((byte & 0xC0) != 0x80) columns += byte >= 0xE0 ? 2 : 1;
    } else if (is_cp932_lead(byte)) {
      columns += 2;
      ++at;
    } else {
      ++columns;
    }
  }
  return columns;
}

}  // namespace veltrane
