#pragma once

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

#include "output/block_writer.h"
#include "policy/class_rules.h"

namespace veltrane {

// What the password writers throw when handed class rules that no password
// of the length can meet (judge_rules), which they would draw again for ever:
// the passes refuse such rules before, so it tells a fault of the program.
struct unmeetable_rules : std::logic_error {
  unmeetable_rules();
};

// Throws unmeetable_rules unless passwords of `length` characters from
// `pool` can meet `rules`.
void require_meetable_rules(const std::string& pool, std::int32_t length, const class_rules& rules);

// Writes `count` lines of `length` pool bytes to `sink`, every character read
// at the pick position of an index vector shuffled afresh for it with one OS
// random value, the values read in the order of the characters. A password
// that holds fewer characters of a class (digits, upper-case and lower-case
// letters, other bytes) than `rules` ask is dropped and the next one drawn in
// its place, from the next values and the index vector as it stands; rules
// that no password of the length can meet throw unmeetable_rules before
// anything is written or drawn, whatever the count. Memory stays
// bounded whatever the length and count. Returns false, after stopping the
// workers, once the sink fails. The values come from `source`.
bool stream_passwords(std::ostream& sink, const std::string& pool, std::int32_t length, std::int32_t count,
                      stream_shape shape, const class_rules& rules = {}, const value_source& source = os_values);

}  // namespace veltrane
