#include <windows.h>

#include <filesystem>
#include <iostream>
#include <optional>

#include "console/console_input-win32.h"
#include "console/console_output-win32.h"
#include "console/console_streams.h"
#include "console/program_arguments.h"
#include "console/text_encoding.h"
#include "console/wide_file_name-win32.h"
#include "console/wide_text-win32.h"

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

// Writes to `sink` by `show` where it is a console, as bytes elsewhere.
template <class shown_by>
bool write_bytes(std::ostream& sink, const char* bytes, std::size_t size, shown_by show) {
  auto* console = dynamic_cast<console_output*>(sink.rdbuf());
  const bool written =
      console != nullptr ? show(*console) : static_cast<bool>(sink.write(bytes, static_cast<std::streamsize>(size)));
  if (!written) sink.setstate(std::ios::badbit);
  return written;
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
  return write_bytes(sink, bytes, size, [&](console_output& console) { return console.write_data(bytes, size); });
}

bool write_utf8_data(std::ostream& sink, const char* bytes, std::size_t size) {
  return write_bytes(sink, bytes, size, [&](console_output& console) { return console.write_utf8(bytes, size); });
}

bool quoted_file_names() { return true; }

std::wstring wide_file_name(const std::string& name, name_source source) {
  return utf16_of(name, source == name_source::argument || consoles().input ? CP_UTF8 : CP_ACP);
}

std::string file_name_in_texts(const std::string& name, name_source source) {
  return source == name_source::argument || consoles().input ? argument_in_texts(name) : name;
}

std::ifstream open_argument_file(const std::string& name) {
  return std::ifstream(std::filesystem::path(wide_file_name(name, name_source::argument)), std::ios::binary);
}

}  // namespace veltrane
