#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "output/block_writer.h"
#include "policy/class_rules.h"

namespace veltrane {

// Writes `count` lines of `length` pool bytes to `sink`, every character read
// at the pick position of an index vector shuffled afresh for it with one OS
// random value, the values read in the order of the characters. A password
// that holds fewer characters of a class (digits, upper-case and lower-case
// letters, other bytes) than `rules` ask is dropped and the next one drawn in
// its place, from the next values and the index vector as it stands; rules
// that no password of the length can meet give no password. Memory stays
// bounded whatever the length and count. Returns false, after stopping the
// workers, once the sink fails. The values come from `source`.
bool stream_passwords(std::ostream& sink, const std::string& pool, std::int32_t length, std::int32_t count,
                      stream_shape shape, const class_rules& rules = {}, const value_source& source = os_values);

}  // namespace veltrane
