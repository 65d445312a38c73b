#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "output/block_writer.h"
#include "output/deliver.h"

namespace veltrane {

// Writes `count` passphrases of `length` words to `sink`, one a line, the
// words joined by `separator`. Every word is drawn from one OS random value
// or more (uniform_draw.h): the value x names word floor(x * n / 2^32) of
// the n words, counted from 0 in their order, unless x is one of the
// 2^32 mod n values that would make some words likelier than others; the
// next value is then taken in its place. Where `separator_characters` are
// given, each separator is one of them drawn the same way, the values taken
// as the passphrase is written: word, separator, word, ... Each passphrase
// is written as it is drawn, so that memory stays bounded whatever the
// length and count. `shape` comes from shape_for with as_read_weight.
// Returns false, after stopping the workers, once the sink fails. The values
// come from `source`.
bool stream_passphrases(std::ostream& sink, const std::vector<std::string>& words, const std::string& separator,
                        const std::string& separator_characters, std::int32_t length, std::int32_t count,
                        stream_shape shape, const value_source& source = os_values);

// The same, delivered and reported as `where` says (see deliver), as
// write_passwords delivers passwords; deliver's outcome.
outcome write_passphrases(const delivery& where, const std::vector<std::string>& words, const std::string& separator,
                          const std::string& separator_characters, std::int32_t length, std::int32_t count);

}  // namespace veltrane
