// The conversion of command-line numbers and the command-line pool.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "check.h"
#include "cli/decimal_value.h"
#include "dialogue_model.h"
#include "pool/symbols.h"

namespace {

char alias_of(char byte) {
  switch (byte) {
    case 'D':
      return '"';
    case 'N':
      return '%';
    case 'B':
      return '&';
    case 'Y':
      return '\\';
    default:
      return byte;
  }
}

void check_number(const std::string& text) {
  const std::optional<std::int32_t> value = veltrane::decimal_value(text);
  const std::optional<std::int64_t> expected = veltrane_fuzz::reference_decimal(text);
  require(value.has_value() == expected.has_value(), "a text is a number exactly when it has digits in range");
  if (value) require(*value == *expected, "the number has the digits' value");
}

// The pool: the base set, then every distinct byte of the text but the space,
// in signed byte order, each alias letter turned into its symbol in place.
void check_pool(const std::string& text) {
  const std::string base = veltrane::alphanumerics();
  const std::string pool = base + veltrane::normalise_symbols(text, veltrane::symbol_origin::command_line);
  require(base.size() == 62, "the base set has 62 bytes");
  require(pool.compare(0, base.size(), base) == 0, "the pool starts with the base set");
  std::set<signed char> distinct;
  for (char byte : text) {
    if (byte != ' ') distinct.insert(static_cast<signed char>(byte));
  }
  std::string expected;
  for (signed char byte : distinct) expected.push_back(alias_of(static_cast<char>(byte)));
  require(pool.substr(base.size()) == expected, "the symbols are the text's distinct bytes, sorted, aliases resolved");
  require(pool.size() - base.size() <= text.size(), "the symbols are no longer than the text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  check_number(bytes);
  // An argument reaches the program as a C string.
  const std::string argument = bytes.substr(0, bytes.find('\0'));
  check_number(argument);
  check_pool(argument);
  return 0;
}
