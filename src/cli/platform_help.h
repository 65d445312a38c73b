#pragma once

#include <string>

namespace veltrane {

// The help's examples for the shells of this platform (cmd and PowerShell
// on Windows, a POSIX shell elsewhere).
const char* platform_help_examples();

// Whether a first argument asks for the help the platform's own way
// (`/?` on Windows; nothing elsewhere, where it is an argument like any).
bool is_platform_help_request(const std::string& argument);

}  // namespace veltrane
