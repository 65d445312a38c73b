#pragma once

#include <cstddef>
#include <ostream>

namespace veltrane {

// Hands `size` bytes of passwords (line ends included) to the sink. This is
// the only place the writer puts password bytes on the console or into the
// file. Returns false once the sink has failed.
bool deliver(std::ostream& sink, const char* bytes, std::size_t size);

}  // namespace veltrane
