#pragma once
#include "console/text_language.h"

namespace veltrane {

// The language of the texts when no locale variable says one: on POSIX the
// C locale's (Japanese), on Windows the user's interface language.
text_language user_interface_language();

}  // namespace veltrane
