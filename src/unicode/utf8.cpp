#include "unicode/utf8.h"

namespace veltrane {

namespace {

// The well-formed UTF-8 sequences of more than one byte, by their first
// byte: its range, the range of the second byte (narrower after some first
// bytes, which rules out overlong forms, surrogates and what lies beyond
// U+10FFFF), the sequence's length and the bits of the first byte that the
// value keeps; every further byte is 0x80 to 0xBF and gives six bits.
struct utf8_lead {
  unsigned char first, last, second_low, second_high;
  std::size_t length;
  unsigned char value_bits;
};
constexpr utf8_lead utf8_leads[] = {
    {0xc2, 0xdf, 0x80, 0xbf, 2, 0x1f}, {0xe0, 0xe0, 0xa0, 0xbf, 3, 0x0f}, {0xe1, 0xec, 0x80, 0xbf, 3, 0x0f},
    {0xed, 0xed, 0x80, 0x9f, 3, 0x0f}, {0xee, 0xef, 0x80, 0xbf, 3, 0x0f}, {0xf0, 0xf0, 0x90, 0xbf, 4, 0x07},
    {0xf1, 0xf3, 0x80, 0xbf, 4, 0x07}, {0xf4, 0xf4, 0x80, 0x8f, 4, 0x07},
};

const utf8_lead* lead_of(unsigned char byte) {
  for (const utf8_lead& lead : utf8_leads) {
    if (byte >= lead.first && byte <= lead.last) return &lead;
  }
  return nullptr;
}

}  // namespace

bool decode_utf8(std::string_view text, std::u32string& code_points) {
  code_points.clear();
  code_points.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    if (byte(0) < 0x80) {
      code_points.push_back(byte(0));
      ++at;
      continue;
    }
    const utf8_lead* lead = lead_of(byte(0));
    if (lead == nullptr || at + lead->length > text.size()) return false;
    if (byte(1) < lead->second_low || byte(1) > lead->second_high) return false;
    char32_t value = byte(0) & lead->value_bits;
    for (std::size_t i = 1; i < lead->length; ++i) {
      if ((byte(i) & 0xc0) != 0x80) return false;
      value = value << 6 | (byte(i) & 0x3f);
    }
    code_points.push_back(value);
    at += lead->length;
  }
  return true;
}

std::string utf8_of(std::u32string_view code_points) {
  std::string text;
  text.reserve(code_points.size());
  for (const char32_t code : code_points) {
    if (code < 0x80) {
      text.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      text.push_back(static_cast<char>(0xc0 | code >> 6));
      text.push_back(static_cast<char>(0x80 | (code & 0x3f)));
    } else if (code < 0x10000) {
      text.push_back(static_cast<char>(0xe0 | code >> 12));
      text.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3f)));
      text.push_back(static_cast<char>(0x80 | (code & 0x3f)));
    } else {
      text.push_back(static_cast<char>(0xf0 | code >> 18));
      text.push_back(static_cast<char>(0x80 | (code >> 12 & 0x3f)));
      text.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3f)));
      text.push_back(static_cast<char>(0x80 | (code & 0x3f)));
    }
  }
  return text;
}

}  // namespace veltrane
