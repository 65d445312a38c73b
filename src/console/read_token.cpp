#include "console/read_token.h"

namespace veltrane {

namespace {

using traits = std::streambuf::traits_type;

bool is_line_end(int next) { return next == '\n' || next == '\r'; }

// Flushes what the tied stream holds and skips the separators before an
// answer; the first byte of the answer, or nothing (the stream failed) when
// the input ends first.
std::optional<char> answer_start(std::istream& in) {
  if (in.tie() != nullptr) in.tie()->flush();
  if (!in) return std::nullopt;
  std::streambuf* buffer = in.rdbuf();
  int next = buffer->sgetc();
  while (next != traits::eof() && is_separator(traits::to_char_type(next))) next = buffer->snextc();
  if (next == traits::eof()) {
    in.setstate(std::ios::eofbit | std::ios::failbit);
    return std::nullopt;
  }
  return traits::to_char_type(next);
}

// The bytes from the current one up to the first that `stops` (left unread).
template <class stop_test>
std::string bytes_until(std::istream& in, stop_test stops) {
  std::streambuf* buffer = in.rdbuf();
  std::string bytes;
  int next = buffer->sgetc();
  while (next != traits::eof() && !stops(next)) {
    bytes.push_back(traits::to_char_type(next));
    next = buffer->snextc();
  }
  if (next == traits::eof()) in.setstate(std::ios::eofbit);
  return bytes;
}

std::string token_here(std::istream& in) {
  return bytes_until(in, [](int next) { return is_separator(traits::to_char_type(next)); });
}

}  // namespace

bool is_separator(char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

std::optional<std::string> read_token(std::istream& in) {
  if (!answer_start(in)) return std::nullopt;
  return token_here(in);
}

std::optional<file_name_answer> read_file_name(std::istream& in, bool quotes) {
  const std::optional<char> first = answer_start(in);
  if (!first) return std::nullopt;
  if (!quotes || *first != '"') return file_name_answer{token_here(in)};
  in.rdbuf()->sbumpc();
  file_name_answer answer{bytes_until(in, [](int next) { return next == '"' || is_line_end(next); }), true};
  answer.closed = in.rdbuf()->sgetc() == '"';
  if (answer.closed) in.rdbuf()->sbumpc();
  return answer;
}

}  // namespace veltrane
