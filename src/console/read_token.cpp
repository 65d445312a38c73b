#include "console/read_token.h"

namespace veltrane {

bool is_separator(char byte) {
  return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

std::optional<std::string> read_token(std::istream& in) {
  if (in.tie() != nullptr) in.tie()->flush();
  if (!in) return std::nullopt;

  std::streambuf* buffer = in.rdbuf();
  using traits = std::streambuf::traits_type;
  int next = buffer->sgetc();
  while (next != traits::eof() && is_separator(traits::to_char_type(next))) {
    next = buffer->snextc();
  }
  if (next == traits::eof()) {
    in.setstate(std::ios::eofbit | std::ios::failbit);
    return std::nullopt;
  }

  std::string token;
  while (next != traits::eof() && !is_separator(traits::to_char_type(next))) {
    token.push_back(traits::to_char_type(next));
    next = buffer->snextc();
  }
  if (next == traits::eof()) in.setstate(std::ios::eofbit);
  return token;
}

}  // namespace veltrane
