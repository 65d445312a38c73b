#include <windows.h>

#include "console/program_arguments.h"
#include "console/split_command_line.h"
#include "console/wide_text-win32.h"

namespace veltrane {

namespace {

// The code page the texts are written in on Windows.
constexpr UINT texts_code_page = 932;

// The character that begins at `at`: a surrogate pair or one unit.
std::size_t character_width(const std::wstring& characters, std::size_t at) {
  return IS_HIGH_SURROGATE(characters[at]) && at + 1 < characters.size() && IS_LOW_SURROGATE(characters[at + 1]) ? 2
                                                                                                                 : 1;
}

char32_t code_point(const std::wstring& characters, std::size_t at, std::size_t width) {
  if (width == 1) return characters[at];
  return 0x10000 + ((char32_t(characters[at]) - 0xD800) << 10) + (char32_t(characters[at + 1]) - 0xDC00);
}

}  // namespace

// The C runtime's argument vector holds the command line in the ANSI code
// page, best fit and all; the system's own copy of the line holds what was
// typed.
std::vector<std::string> program_arguments(int, char**) {
  return split_command_line(bytes_of(GetCommandLineW(), CP_UTF8));
}

code_page_text in_code_page(const std::string& argument) {
  const UINT code_page = GetACP();
  if (code_page == CP_UTF8) return code_page_text{argument};
  const std::wstring characters = utf16_of(argument, CP_UTF8);
  code_page_text text;
  for (std::size_t at = 0; at < characters.size();) {
    const std::size_t width = character_width(characters, at);
    char bytes[8];
    BOOL defaulted = FALSE;
    const int length = WideCharToMultiByte(code_page, WC_NO_BEST_FIT_CHARS, &characters[at], static_cast<int>(width),
                                           bytes, sizeof bytes, nullptr, &defaulted);
    if (length <= 0 || defaulted) {
      text.missing = code_point(characters, at, width);
      return text;
    }
    text.bytes.append(bytes, static_cast<std::size_t>(length));
    at += width;
  }
  return text;
}

std::string argument_in_texts(const std::string& argument) {
  return bytes_of(utf16_of(argument, CP_UTF8), texts_code_page);
}

}  // namespace veltrane
