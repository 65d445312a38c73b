#include <windows.h>

#include <iostream>
#include <optional>

#include "console/console_input-win32.h"
#include "console/console_output-win32.h"
#include "console/console_streams.h"
#include "console/text_encoding.h"
#include "console/wide_file_name-win32.h"

namespace veltrane {

namespace {

// The buffers of the standard streams that are consoles. They live until the
// end of the process and hand the streams back as it ends.
struct console_buffers {
  std::optional<console_input> input;
  std::optional<console_output> output;
  std::optional<console_output> error;
};

console_buffers& consoles() {
  static console_buffers buffers;
  return buffers;
}

HANDLE console_handle(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  DWORD mode = 0;
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE || GetConsoleMode(handle, &mode) == 0) return nullptr;
  return handle;
}

template <class buffer, class stream>
void use_console(std::optional<buffer>& slot, stream& standard_stream, DWORD which) {
  const HANDLE handle = console_handle(which);
  if (handle != nullptr && !slot) slot.emplace(standard_stream, handle);
}

std::wstring utf16_of(const std::string& bytes, UINT code_page) {
  if (bytes.empty()) return std::wstring();
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(code_page, 0, bytes.data(), size, nullptr, 0);
  std::wstring characters(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) MultiByteToWideChar(code_page, 0, bytes.data(), size, &characters[0], length);
  return characters;
}

}  // namespace

// Redirected streams keep reading and writing code page bytes (text mode
// handles CR LF); a console is read and written in its own characters.
void settle_console() {
  settle_text_encoding();
  console_buffers& buffers = consoles();
  use_console(buffers.input, std::cin, STD_INPUT_HANDLE);
  use_console(buffers.output, std::cout, STD_OUTPUT_HANDLE);
  use_console(buffers.error, std::cerr, STD_ERROR_HANDLE);
}

bool write_data(std::ostream& sink, const char* bytes, std::size_t size) {
  auto* console = dynamic_cast<console_output*>(sink.rdbuf());
  const bool written = console != nullptr ? console->write_data(bytes, size)
                                          : static_cast<bool>(sink.write(bytes, static_cast<std::streamsize>(size)));
  if (!written) sink.setstate(std::ios::badbit);
  return written;
}

std::wstring wide_file_name(const std::string& name, name_source source) {
  return utf16_of(name, source == name_source::answer && consoles().input ? CP_UTF8 : CP_ACP);
}

}  // namespace veltrane
