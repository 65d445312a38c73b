#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace veltrane {

// Delivers what `stream` writes to standard output when `destination` is
// the console sentinel, otherwise to that file (created owner-only, or
// emptied), saying on standard output whether the file was written. `stream`
// returns false once its sink fails; a failing random source becomes the
// user's message (std::runtime_error). Returns 0 when all was delivered, 1
// when the file did not open or a write failed.
std::int32_t deliver(const std::string& destination, const std::function<bool(std::ostream&)>& stream);

}  // namespace veltrane
