#include "console/console_streams.h"

#include "console/text_encoding.h"

namespace veltrane {

void settle_console() { settle_text_encoding(); }

bool write_data(std::ostream& sink, const char* bytes, std::size_t size) {
  return static_cast<bool>(sink.write(bytes, static_cast<std::streamsize>(size)));
}

}  // namespace veltrane
