/*
 * Converts between bytes and UTF-16 with two calls to the Windows API each way: the first, given
 * no buffer, returns the length needed, and the second fills a string of that size. A failed
 * measurement gives an empty string.
 */
#include "console/wide_text-win32.h"

namespace veltrane {

std::wstring utf16_of(const std::string& bytes, UINT code_page) {
  if (bytes.empty()) return std::wstring();
  // Passing the size rather than -1 keeps a terminating null out of the result.
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(code_page, 0, bytes.data(), size, nullptr, 0);
  std::wstring characters(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) MultiByteToWideChar(code_page, 0, bytes.data(), size, &characters[0], length);
  return characters;
}

std::string bytes_of(const std::wstring& characters, UINT code_page) {
  if (characters.empty()) return std::string();
  // UTF-8 holds every character and takes no flags.
  const DWORD flags = code_page == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const int size = static_cast<int>(characters.size());
  const int length = WideCharToMultiByte(code_page, flags, characters.data(), size, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) WideCharToMultiByte(code_page, flags, characters.data(), size, &bytes[0], length, nullptr, nullptr);
  return bytes;
}

}  // namespace veltrane
