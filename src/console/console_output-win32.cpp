#include "console/console_output-win32.h"

#include <algorithm>

#include "console/wide_text-win32.h"

namespace veltrane {

namespace {

constexpr UINT texts_code_page = 932;
constexpr std::size_t held_text_limit = 4096;
constexpr std::size_t console_write_limit = 8192;

// Where the text in `bytes` can be cut without splitting a double-byte
// character: all of it, or all but a trailing lead byte.
std::size_t whole_characters(const std::string& bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t width = IsDBCSLeadByteEx(texts_code_page, static_cast<BYTE>(bytes[at])) ? 2 : 1;
    if (at + width > bytes.size()) break;
    at += width;
  }
  return at;
}

std::wstring with_cr_lf(const std::wstring& characters) {
  std::wstring shown;
  // Room for all at once: no buffer is left behind as it grows.
  shown.reserve(characters.size() + static_cast<std::size_t>(std::count(characters.begin(), characters.end(), L'\n')));
  for (wchar_t c : characters) {
    if (c == L'\n') shown += L'\r';
    shown += c;
  }
  return shown;
}

// Wipes every character `characters` has room for.
void wipe(std::wstring& characters) {
  characters.resize(characters.capacity());
  SecureZeroMemory(&characters[0], characters.size() * sizeof(wchar_t));
}

// Wipes every byte `bytes` has room for.
void wipe(std::string& bytes) {
  bytes.resize(bytes.capacity());
  SecureZeroMemory(&bytes[0], bytes.size());
}

// A byte standing alone in the ANSI code page, or U+FFFD where it begins a
// double-byte character there or stands for nothing.
wchar_t lone_byte_character(unsigned char byte) {
  if (byte < 0x80) return static_cast<wchar_t>(byte);
  const char single = static_cast<char>(byte);
  wchar_t character = 0;
  if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, &single, 1, &character, 1) != 1) return 0xFFFD;
  return character;
}

}  // namespace

console_output::console_output(std::ostream& stream, HANDLE console)
    : stream_(stream), previous_(stream.rdbuf()), console_(console) {
  for (int byte = 0; byte < 256; ++byte) data_characters_[byte] = lone_byte_character(static_cast<unsigned char>(byte));
  stream_.rdbuf(this);
}

console_output::~console_output() {
  sync();
  stream_.rdbuf(previous_);
}

bool console_output::write_data(const char* bytes, std::size_t size) {
  if (!show_text(true)) return false;
  std::wstring characters;
  characters.reserve(size);
  for (std::size_t at = 0; at < size; ++at) characters += data_characters_[static_cast<unsigned char>(bytes[at])];
  std::wstring shown = with_cr_lf(characters);
  const bool done = show(shown);
  // The data's characters go no further than the console.
  wipe(characters);
  wipe(shown);
  return done;
}

bool console_output::write_utf8(const char* bytes, std::size_t size) {
  if (!show_text(true)) return false;
  std::string data(bytes, size);
  std::wstring characters = utf16_of(data, CP_UTF8);
  std::wstring shown = with_cr_lf(characters);
  const bool done = show(shown);
  // The data goes no further than the console.
  wipe(data);
  wipe(characters);
  wipe(shown);
  return done;
}

console_output::int_type console_output::overflow(int_type byte) {
  if (traits_type::eq_int_type(byte, traits_type::eof())) return traits_type::not_eof(byte);
  text_ += traits_type::to_char_type(byte);
  if (text_.size() >= held_text_limit && !show_text(false)) return traits_type::eof();
  return byte;
}

std::streamsize console_output::xsputn(const char* bytes, std::streamsize count) {
  text_.append(bytes, static_cast<std::size_t>(count));
  if (text_.size() >= held_text_limit && !show_text(false)) return 0;
  return count;
}

int console_output::sync() { return show_text(true) ? 0 : -1; }

bool console_output::show_text(bool all) {
  const std::size_t cut = all ? text_.size() : whole_characters(text_);
  const std::wstring characters = utf16_of(text_.substr(0, cut), texts_code_page);
  text_.erase(0, cut);
  return show(with_cr_lf(characters));
}

bool console_output::show(const std::wstring& characters) {
  for (std::size_t at = 0; at < characters.size();) {
    const DWORD part = static_cast<DWORD>(std::min(console_write_limit, characters.size() - at));
    DWORD written = 0;
    if (!WriteConsoleW(console_, characters.data() + at, part, &written, nullptr) || written == 0) return false;
    at += written;
  }
  return true;
}

}  // namespace veltrane
