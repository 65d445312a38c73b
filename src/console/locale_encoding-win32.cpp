#include "console/locale_encoding.h"

namespace veltrane {

// Windows programs write code page 932 bytes to pipes and files; a console
// shows the same texts through its wide-character interface, whatever its
// code page (console_streams-win32.cpp).
text_encoding locale_text_encoding() { return text_encoding::cp932; }

}  // namespace veltrane
