#pragma once

#include <cstdint>
#include <string>

#include "output/deliver.h"
#include "policy/class_rules.h"

namespace veltrane {

// Writes `count` passwords of `length` pool bytes, one per line, delivered
// and reported as `where` says (see deliver): to standard output, or to a
// new file that replaces the destination once written whole. Every
// character is read at the pick position of an index vector shuffled afresh
// for it. Each password holds as many characters of each class as `rules`
// ask: a password that falls short is drawn again, as the next password
// would be. Returns deliver's outcome: delivered, or failed with the reason
// (and, doing nothing, failed without one for an empty pool). Rules
// that no password of the length can meet throw unmeetable_rules before
// anything is touched.
outcome write_passwords(const delivery& where, const std::string& pool, std::int32_t length, std::int32_t count,
                        const class_rules& rules = {});

}  // namespace veltrane
