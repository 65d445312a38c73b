#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace veltrane {

// The classes a password policy asks for, as bits of a set: digits,
// upper-case and lower-case ASCII letters, and every other byte.
using class_set = std::uint8_t;
inline constexpr class_set digit_class = 1;
inline constexpr class_set upper_class = 2;
inline constexpr class_set lower_class = 4;
inline constexpr class_set other_class = 8;

// The class of one byte.
constexpr class_set class_of(char byte) {
  if (byte >= '0' && byte <= '9') return digit_class;
  if (byte >= 'A' && byte <= 'Z') return upper_class;
  if (byte >= 'a' && byte <= 'z') return lower_class;
  return other_class;
}

// The classes the bytes of `text` fall in.
class_set classes_in(const std::string& text);

// How many classes a set holds.
int class_count(class_set classes);

// Whether a password of `length` characters can hold every class of `pool`.
bool can_hold_every_class(const std::string& pool, std::int32_t length);

}  // namespace veltrane
