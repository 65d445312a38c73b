#pragma once
#include <windows.h>

#include <string>

namespace veltrane {

// `bytes` of `code_page` as UTF-16; a byte that stands for nothing there
// becomes U+FFFD.
std::wstring utf16_of(const std::string& bytes, UINT code_page);

// `characters` as bytes of `code_page` (CP_UTF8 for UTF-8), with the code
// page's default character for one it lacks and no best-fit substitution.
std::string bytes_of(const std::wstring& characters, UINT code_page);

}  // namespace veltrane
