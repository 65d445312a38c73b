#pragma once
#include <string>

#include "console/console_streams.h"

namespace veltrane {

// The name, in UTF-16, of the file `name` names: an answer typed on the
// console, and every command-line argument, arrives as UTF-8; an answer read
// from a pipe or a file as bytes of the ANSI code page. Every call that
// opens or creates that file takes this name.
std::wstring wide_file_name(const std::string& name, name_source source);

}  // namespace veltrane
