#pragma once
#include <string>

namespace veltrane {

// The name, in UTF-16, of the file a typed answer names: a name typed on the
// console arrives as UTF-8, one read from a pipe or a file as bytes of the
// ANSI code page. Every call that opens or creates that file takes this name.
std::wstring typed_file_name(const std::string& name);

}  // namespace veltrane
