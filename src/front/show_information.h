#pragma once

namespace veltrane {

// Writes the help text (usage, arguments, exit statuses) to standard output.
void show_help();

// Writes "veltrane VERSION", VERSION being the project's, and the licence line
// to standard output.
void show_version();

}  // namespace veltrane
