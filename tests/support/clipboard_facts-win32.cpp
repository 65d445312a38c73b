// What the Windows clipboard holds, for the tests of the Windows build:
//   clipboard_facts text        the text (CF_UNICODETEXT) in UTF-8, as it is
//   clipboard_facts formats     each format there, one a line: its name (a
//                               registered one's, or CF_ and its number),
//                               its size in bytes and its bytes in hex
//   clipboard_facts sequence    the clipboard's sequence number
//   clipboard_facts set TEXT    puts TEXT (UTF-8) there as CF_UNICODETEXT,
//                               owned by a window of messages alone, and
//                               prints the sequence number after it
// Exits 1, saying why on standard error, when the clipboard does not open
// or holds no text.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string utf8_of(const wchar_t* text, std::size_t length) {
  const int size = static_cast<int>(length);
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, size, nullptr, 0, nullptr, nullptr);
  std::string converted(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
  if (bytes > 0) WideCharToMultiByte(CP_UTF8, 0, text, size, &converted[0], bytes, nullptr, nullptr);
  return converted;
}

std::wstring utf16_of(const char* text) {
  const int size = static_cast<int>(std::strlen(text));
  const int units = MultiByteToWideChar(CP_UTF8, 0, text, size, nullptr, 0);
  std::wstring converted(static_cast<std::size_t>(units > 0 ? units : 0), L'\0');
  if (units > 0) MultiByteToWideChar(CP_UTF8, 0, text, size, &converted[0], units);
  return converted;
}

int fail(const char* what) {
  std::fprintf(stderr, "clipboard_facts: %s (error %lu)\n", what, static_cast<unsigned long>(GetLastError()));
  return 1;
}

// Opens the clipboard for `window`, asking again for a while when another
// program holds it.
bool open_clipboard(HWND window) {
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (OpenClipboard(window)) return true;
    Sleep(25);
  }
  return false;
}

int print_text() {
  if (!open_clipboard(nullptr)) return fail("OpenClipboard failed");
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  const wchar_t* text = data != nullptr ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
  if (text == nullptr) {
    CloseClipboard();
    return fail("the clipboard holds no text");
  }
  const std::string bytes = utf8_of(text, std::wcslen(text));
  GlobalUnlock(data);
  CloseClipboard();
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  return 0;
}

std::string format_name(UINT format) {
  wchar_t name[256];
  const int length = GetClipboardFormatNameW(format, name, 256);
  if (length > 0) return utf8_of(name, static_cast<std::size_t>(length));
  return "CF_" + std::to_string(format);
}

int print_formats() {
  if (!open_clipboard(nullptr)) return fail("OpenClipboard failed");
  for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
    HANDLE data = GetClipboardData(format);
    const SIZE_T size = data != nullptr ? GlobalSize(data) : 0;
    const unsigned char* bytes = data != nullptr ? static_cast<const unsigned char*>(GlobalLock(data)) : nullptr;
    std::string hex;
    for (SIZE_T k = 0; bytes != nullptr && k < size && k < 64; ++k) {
      char pair[3];
      std::snprintf(pair, sizeof pair, "%02x", bytes[k]);
      hex += pair;
    }
    if (bytes != nullptr) GlobalUnlock(data);
    std::printf("%s %lu %s\n", format_name(format).c_str(), static_cast<unsigned long>(size), hex.c_str());
  }
  CloseClipboard();
  return 0;
}

int set_text(const char* text) {
  HWND window =
      CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (window == nullptr || !open_clipboard(window)) return fail("OpenClipboard failed");
  const std::wstring characters = utf16_of(text);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (characters.size() + 1) * sizeof(wchar_t));
  void* at = memory != nullptr ? GlobalLock(memory) : nullptr;
  if (at != nullptr) {
    std::memcpy(at, characters.c_str(), (characters.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
  }
  const bool set = at != nullptr && EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  DestroyWindow(window);
  if (!set) return fail("SetClipboardData failed");
  std::printf("%lu\n", static_cast<unsigned long>(GetClipboardSequenceNumber()));
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // The text as it is: no CR before its line feeds.
  _setmode(_fileno(stdout), _O_BINARY);
  const std::wstring what = argc >= 2 ? argv[1] : L"";
  if (what == L"text" && argc == 2) return print_text();
  if (what == L"formats" && argc == 2) return print_formats();
  if (what == L"sequence" && argc == 2) {
    std::printf("%lu\n", static_cast<unsigned long>(GetClipboardSequenceNumber()));
    return 0;
  }
  if (what == L"set" && argc == 3) return set_text(utf8_of(argv[2], std::wcslen(argv[2])).c_str());
  std::fprintf(stderr, "usage: clipboard_facts text | formats | sequence | set TEXT\n");
  return 2;
}
