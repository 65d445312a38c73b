#pragma once

#include <string>

namespace veltrane {

// Writes the help text (usage, arguments, exit statuses) to standard output.
void show_help();

// Writes the completion script of `shell`, one of completion_shells(), to
// standard output.
void show_completion(const std::string& shell);

// Writes "veltrane VERSION", VERSION being the project's, and the licence line
// to standard output.
void show_version();

}  // namespace veltrane
