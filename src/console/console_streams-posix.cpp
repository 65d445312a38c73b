/*
 * On POSIX a console gets no special treatment: data and UTF-8 words reach the sink as the same
 * raw bytes, and file names are used unchanged.
 */
#include "console/console_streams.h"

#include "console/text_encoding.h"

namespace veltrane {

void settle_console() { settle_text_encoding(); }

bool write_data(std::ostream& sink, const char* bytes, std::size_t size) {
  // A failed write sets badbit itself, so the sink needs no marking here.
  return static_cast<bool>(sink.write(bytes, static_cast<std::streamsize>(size)));
}

bool write_utf8_data(std::ostream& sink, const char* bytes, std::size_t size) { return write_data(sink, bytes, size); }

bool quoted_file_names() { return false; }

std::string file_name_in_texts(const std::string& name, name_source) { return name; }

std::ifstream open_argument_file(const std::string& name) { return std::ifstream(name, std::ios::binary); }

}  // namespace veltrane
