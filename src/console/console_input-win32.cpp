/*
 * Each ReadConsoleW result goes through read_more, which leaves it as UTF-8 in bytes_, and
 * underflow hands those bytes out through the get area. held_ and ended_ carry state from one read
 * to the next. The stream must outlive this object, because the destructor writes to it.
 */
#include "console/console_input-win32.h"

#include "console/wide_text-win32.h"

namespace veltrane {

namespace {

constexpr DWORD console_read_size = 4096;
constexpr wchar_t end_of_input = 0x1A;  // Ctrl-Z

// CR LF as LF, the way a text-mode read hands a line over.
std::wstring without_cr_before_lf(const std::wstring& characters) {
  std::wstring line;
  line.reserve(characters.size());
  for (std::size_t at = 0; at < characters.size(); ++at) {
    if (characters[at] == L'\r' && at + 1 < characters.size() && characters[at + 1] == L'\n') continue;
    line += characters[at];
  }
  return line;
}

}  // namespace

console_input::console_input(std::istream& stream, HANDLE console)
    : stream_(stream), previous_(stream.rdbuf()), console_(console) {
  stream_.rdbuf(this);
}

console_input::~console_input() { stream_.rdbuf(previous_); }

console_input::int_type console_input::underflow() {
  // Loops because a read can succeed without giving a byte, as when it delivers just a high
  // surrogate, which waits in held_.
  while (gptr() == egptr()) {
    if (!read_more()) return traits_type::eof();
  }
  return traits_type::to_int_type(*gptr());
}

bool console_input::read_more() {
  if (ended_) return false;
  wchar_t read[console_read_size];
  DWORD count = 0;
  if (!ReadConsoleW(console_, read, console_read_size, &count, nullptr) || count == 0) {
    ended_ = true;
    return false;
  }
  std::wstring characters = held_ + std::wstring(read, count);
  held_.clear();
  const std::size_t stop = characters.find(end_of_input);
  if (stop != std::wstring::npos) {
    characters.erase(stop);
    ended_ = true;
  } else if (IS_HIGH_SURROGATE(characters.back())) {
    held_ = characters.back();
    characters.pop_back();
  }
  bytes_ = bytes_of(without_cr_before_lf(characters), CP_UTF8);
  setg(&bytes_[0], &bytes_[0], &bytes_[0] + bytes_.size());
  // Text before Ctrl-Z still counts: "ab" then 0x1A returns true with two bytes, and the next call
  // returns false.
  return !bytes_.empty() || !ended_;
}

}  // namespace veltrane
