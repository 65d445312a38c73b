#pragma once

#include <cstdint>
#include <string>

#include "clipboard/clipboard.h"

namespace veltrane {

// The line that says the text is in the clipboard and when it is cleared
// (`clear_after` seconds, 0 for never), in the chosen language.
std::string copied_message(std::int32_t clear_after);

// The user's message for a clipboard that did not take the text: what is
// missing and what to install, or the tool that failed and how.
std::string clipboard_failure_message(const clipboard_failure& failure);

}  // namespace veltrane
