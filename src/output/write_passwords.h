#pragma once

#include <cstdint>
#include <string>

namespace veltrane {

// Writes `count` passwords of `length` pool bytes, one per line, to standard
// output when `destination` is the console sentinel, otherwise to that file
// (created owner-only, or emptied). Every character is read at the pick
// position of an index vector shuffled afresh for it. Returns 0 when the
// passwords were delivered, 1 when the file did not open or a write failed.
std::int32_t write_passwords(std::string destination, std::string pool, std::int32_t length,
                             std::int32_t count);

}  // namespace veltrane
