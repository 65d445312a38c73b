#include "output/deliver.h"

namespace veltrane {

bool deliver(std::ostream& sink, const char* bytes, std::size_t size) {
  return static_cast<bool>(sink.write(bytes, static_cast<std::streamsize>(size)));
}

}  // namespace veltrane
