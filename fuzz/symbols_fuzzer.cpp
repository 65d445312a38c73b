// normalise_symbols for the dialogue's lists and the pool of compose_pool.
// The first byte chooses the symbol mode (0, 1 or 2); the rest is the input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "check.h"
#include "console/text_places.h"
#include "pool/compose_pool.h"
#include "pool/pool_texts.h"
#include "pool/symbols.h"

namespace {

// The white space that >> skips in the C locale, spelled out so that the expected word depends on
// no locale setting.
bool separates(char byte) { return byte == ' ' || (byte >= 0x09 && byte <= 0x0d); }

void check_normalised(const std::string& text, veltrane::symbol_origin origin) {
  const std::string result = veltrane::normalise_symbols(text, origin);
  require(result.size() <= text.size(), "normalising never lengthens the text");
  for (std::size_t k = 1; k < result.size(); ++k) {
    // Strict less-than covers the order and the repeats in one test. As signed bytes, 0xE3 is -29
    // and comes before 'a' at 97.
    require(static_cast<signed char>(result[k - 1]) < static_cast<signed char>(result[k]),
            "normalised text is sorted as signed bytes and free of repeats");
  }
  for (char byte : result) require(text.find(byte) != std::string::npos, "normalising adds no byte");
  for (char byte : text) {
    // From 'a', NUL the NUL sorts first and may go. From 0xE3, NUL, 'a' it sorts second, so the
    // result starts below zero and a lost NUL fails the check.
    const bool dropped = result.find(byte) == std::string::npos;
    // Only a NUL that sorts first goes.
    require(!dropped || (byte == '\0' && (result.empty() || static_cast<signed char>(result[0]) > 0)),
            "normalising keeps every byte but a leading NUL");
  }
}

void check_pool(std::int32_t mode, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::streambuf* saved_in = std::cin.rdbuf(in.rdbuf());
  std::streambuf* saved_out = std::cout.rdbuf(out.rdbuf());
  std::cin.clear();
  const std::string pool = veltrane::compose_pool(mode);
  // Both buffers go back before the local streams are destroyed; otherwise cin and cout would keep
  // pointing at dead buffers in the next run.
  std::cin.rdbuf(saved_in);
  std::cout.rdbuf(saved_out);
  std::cin.clear();

  std::size_t start = 0;
  while (start < input.size() && separates(input[start])) ++start;
  std::size_t end = start;
  while (end < input.size() && !separates(input[end])) ++end;
  // Mode 0 takes nothing from the input. The other modes use the first word only: "  #$ %" gives
  // "#$".
  const std::string typed = mode == 0 ? std::string() : input.substr(start, end - start);

  const std::string base = veltrane::alphanumerics();
  const std::string list = veltrane::symbol_list;
  require(pool.compare(0, base.size(), base) == 0, "the pool starts with the 62-byte base set");
  const std::string symbols = pool.substr(std::min(base.size(), pool.size()));
  std::size_t last = 0;
  for (std::size_t k = 0; k < symbols.size(); ++k) {
    const std::size_t position = list.find(symbols[k]);
    require(position != std::string::npos, "the pool's symbols come from the symbol list");
    require(k == 0 || position > last, "the pool's symbols are distinct and in list order");
    last = position;
  }
  for (char symbol : list) {
    // Mode 1 wants the listed symbols that were typed, mode 2 those that were not. With "#" typed
    // in mode 2, '#' gives true == false and is unwanted, while '$' gives false == false and is
    // wanted.
    const bool wanted = mode == 0 || (typed.find(symbol) != std::string::npos) == (mode == 1);
    require(wanted == (symbols.find(symbol) != std::string::npos), "the pool has the symbols the mode chooses");
  }
  require(out.str().find(veltrane::with_values(veltrane::symbols_echo(), {{"symbols", symbols}}) + "\n") !=
              std::string::npos,
          "the symbols used are echoed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // A one-byte input leaves this empty, which substr(1) allows, so the empty text is tested too.
  const std::string rest = bytes.substr(1);
  check_normalised(rest, veltrane::symbol_origin::include_list);
  check_normalised(rest, veltrane::symbol_origin::exclude_list);
  check_pool(static_cast<unsigned char>(bytes[0]) % 3, rest);
  return 0;
}
