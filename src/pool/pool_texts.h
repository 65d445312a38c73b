#pragma once

// Texts of the symbol dialogue, compiled with the console's execution
// character set.
namespace veltrane {

extern const char include_prompt[];
extern const char exclude_prompt[];
extern const char symbols_echo_head[];
extern const char symbols_echo_tail[];

}  // namespace veltrane
