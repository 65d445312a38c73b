#include "console/user_language.h"

namespace veltrane {

// No locale variable set is the C locale: the program's own texts.
text_language user_interface_language() { return text_language::japanese; }

std::string user_interface_locale() { return "C"; }

}  // namespace veltrane
