#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace veltrane {

// The classes of bytes a password policy counts: digits, upper-case and
// lower-case ASCII letters, and every other byte. A class's value is its
// place, the index of its minimum in class_rules and of its --min-* option.
enum class char_class : std::uint8_t { digit = 0, upper = 1, lower = 2, other = 3 };

// Every class, in the order of their places.
inline constexpr std::array<char_class, 4> char_classes{char_class::digit, char_class::upper, char_class::lower,
                                                        char_class::other};

// The place of a class.
constexpr std::size_t place_of(char_class one_class) { return static_cast<std::size_t>(one_class); }

// A set of classes: the bit 1 << place for each class it holds.
using class_set = std::uint8_t;

// The set that holds `one_class` alone.
constexpr class_set set_of(char_class one_class) { return static_cast<class_set>(1u << place_of(one_class)); }

// Whether `classes` holds `one_class`.
constexpr bool holds(class_set classes, char_class one_class) { return (classes & set_of(one_class)) != 0; }

// The class of one byte.
constexpr char_class class_of(char byte) {
  if (byte >= '0' && byte <= '9') return char_class::digit;
  if (byte >= 'A' && byte <= 'Z') return char_class::upper;
  if (byte >= 'a' && byte <= 'z') return char_class::lower;
  return char_class::other;
}

// The classes the bytes of `text` fall in.
class_set classes_in(const std::string& text);

// How many classes a set holds.
int class_count(class_set classes);

}  // namespace veltrane
