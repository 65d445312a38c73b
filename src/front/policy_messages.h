#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace veltrane {

// Writes the strength of one password of `length` characters from `pool`
// (its entropy in bits, with one decimal) to `sink`, as a line.
void show_strength(std::ostream& sink, const std::string& pool, std::int32_t length, bool every_class);

// Writes the strength of one passphrase of `length` words drawn from
// `words` distinct words to `sink`, as a line of the same form.
void show_passphrase_strength(std::ostream& sink, std::size_t words, std::int32_t length);

// The message for a length too short to hold every class of `pool`: the
// length it takes, and the classes.
std::string class_shortfall(const std::string& pool);

}  // namespace veltrane
