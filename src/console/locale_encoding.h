#pragma once
#include "console/text_encoding.h"

namespace veltrane {

// The encoding the user's locale asks the texts to be written in.
text_encoding locale_text_encoding();

}  // namespace veltrane
