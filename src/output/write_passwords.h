#pragma once

#include <cstdint>
#include <string>

#include "output/deliver.h"

namespace veltrane {

// Writes `count` passwords of `length` pool bytes, one per line, to standard
// output when `destination` is the console sentinel, otherwise to that file
// (created owner-only, or emptied). Every character is read at the pick
// position of an index vector shuffled afresh for it. With `every_class`,
// each password holds a digit, an upper-case and a lower-case letter and,
// when the pool has any other byte, one of those: a password that lacks one
// is drawn again, as the next password would be. Returns 0 when the
// passwords were delivered, 1 when the file did not open or a write failed
// (and, doing nothing, when the length cannot hold every class).
std::int32_t write_passwords(std::string destination, std::string pool, std::int32_t length,
                             std::int32_t count, bool every_class = false);

// The same, delivered and reported as `where` says (see deliver).
std::int32_t write_passwords(const delivery& where, const std::string& pool, std::int32_t length,
                             std::int32_t count, bool every_class);

}  // namespace veltrane
