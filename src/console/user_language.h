#pragma once
#include <string>

#include "console/text_language.h"

namespace veltrane {

// The language of the texts when no locale variable says one: on POSIX the
// C locale's (Japanese), on Windows the user's interface language.
text_language user_interface_language();

// The locale of the user's interface when no locale variable says one: on
// POSIX the C locale ("C"), on Windows the display language's, in the form
// of a POSIX locale's name ("es_ES", "zh_TW"), or empty when it has no name.
std::string user_interface_locale();

}  // namespace veltrane
