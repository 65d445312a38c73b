#pragma once

// Texts of the destination dialogue and the password writer, compiled with
// the console's execution character set.
namespace veltrane {

extern const char destination_heading[];
extern const char screen_choice[];
extern const char default_file_choice[];
extern const char open_failure_message[];
extern const char write_failure_message[];
extern const char completion_message[];
extern const char random_failure_message[];

}  // namespace veltrane
