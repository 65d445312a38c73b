#include <windows.h>

#include <iostream>
#include <optional>

#include "console/console_output-win32.h"
#include "console/console_streams.h"
#include "console/text_encoding.h"

namespace veltrane {

namespace {

bool is_console(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

void show_through_console(std::ostream& stream, DWORD which, std::optional<console_output>& slot) {
  const HANDLE handle = GetStdHandle(which);
  if (is_console(handle)) slot.emplace(stream, handle);
}

}  // namespace

// Redirected streams keep writing code page 932 bytes (text mode adds the
// CRs); a console gets the characters themselves. The console buffers live
// until the end of the process and hand the streams back as it ends.
void settle_console() {
  settle_text_encoding();
  static std::optional<console_output> output;
  static std::optional<console_output> error;
  static const bool settled = [] {
    show_through_console(std::cout, STD_OUTPUT_HANDLE, output);
    show_through_console(std::cerr, STD_ERROR_HANDLE, error);
    return true;
  }();
  static_cast<void>(settled);
}

bool write_data(std::ostream& sink, const char* bytes, std::size_t size) {
  auto* console = dynamic_cast<console_output*>(sink.rdbuf());
  const bool written = console != nullptr ? console->write_data(bytes, size)
                                          : static_cast<bool>(sink.write(bytes, static_cast<std::streamsize>(size)));
  if (!written) sink.setstate(std::ios::badbit);
  return written;
}

}  // namespace veltrane
