#include <windows.h>

#include "console/user_language.h"

namespace veltrane {

// Windows seldom sets the locale variables; its users choose the language
// of their interface, and that is the texts' language when nothing else says.
text_language user_interface_language() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? text_language::japanese : text_language::english;
}

}  // namespace veltrane
