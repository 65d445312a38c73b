/*
 * Builds a character pool from symbols picked at the console. The choice comes first, by a prompt
 * and one typed token unless the mode is 0, and then goes through rule_pool twice. One pass drops
 * the digits and letters and feeds the echo; the other applies the caller's rules and is returned.
 */
#include "pool/compose_pool.h"

#include <iostream>

#include "console/read_token.h"
#include "console/text_places.h"
#include "pool/pool_texts.h"
#include "pool/symbols.h"

namespace veltrane {

namespace {

// What the list typed after the menu's answer `symbol_mode` (1 or 2) is:
// the symbols to use after 1, those to leave out after 2.
symbol_origin typed_list_origin(std::int32_t symbol_mode) {
  return symbol_mode == 1 ? symbol_origin::include_list : symbol_origin::exclude_list;
}

std::string chosen_symbols(std::int32_t symbol_mode) {
  const std::string all = symbol_list;
  if (symbol_mode == 0) return all;

  const symbol_origin origin = typed_list_origin(symbol_mode);
  const bool wanted_when_typed = origin == symbol_origin::include_list;
  std::cout << (wanted_when_typed ? include_prompt() : exclude_prompt()) << std::endl;
  // End of input counts as an empty list: mode 1 then chooses nothing, mode 2 every symbol.
  const std::string typed = normalise_symbols(read_token(std::cin).value_or(std::string()), origin);
  std::string chosen;
  // Walking the full list, not the typed text, fixes the order and drops repeats.
  for (char symbol : all) {
    const bool typed_it = typed.find(symbol) != std::string::npos;
    if (typed_it == wanted_when_typed) chosen.push_back(symbol);
  }
  return chosen;
}

}  // namespace

std::string compose_pool(std::int32_t symbol_mode, bool no_look_alikes, const pool_rules& rules) {
  const std::string symbols = chosen_symbols(symbol_mode);
  const pool_rules symbols_only{true, true, true, false, rules.exclude};
  const std::string used = rule_pool(symbols, symbols_only, no_look_alikes);
  std::cout << (used.empty() ? std::string(no_symbols_echo()) : with_values(symbols_echo(), {{"symbols", used}}))
            << std::endl;
  return rule_pool(symbols, rules, no_look_alikes);
}

}  // namespace veltrane
