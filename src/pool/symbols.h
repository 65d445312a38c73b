#pragma once

#include <cstdint>
#include <string>

namespace veltrane {

// Where a symbol text came from; only command-line texts drop spaces and
// resolve the alias letters D N B Y.
enum class symbol_origin : std::int32_t { include_list = 1, exclude_list = 2, command_line = 3 };

// The 62 ASCII digits, uppercase and lowercase letters, in code order.
std::string alphanumerics();

// The 32 printable ASCII punctuation characters, in code order.
extern const char symbol_list[];

// Sorts the bytes of `text` as signed bytes and removes repeats (a leading NUL
// goes too); for command-line texts then drops the space and turns
// D N B Y into " % & \ in place.
std::string normalise_symbols(std::string text, symbol_origin origin);

}  // namespace veltrane
