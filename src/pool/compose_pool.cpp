#include "pool/compose_pool.h"

#include <iostream>

#include "console/read_token.h"
#include "console/text_places.h"
#include "pool/pool_texts.h"
#include "pool/symbols.h"

namespace veltrane {

namespace {

std::string chosen_symbols(std::int32_t symbol_mode) {
  const std::string all = symbol_list;
  if (symbol_mode == 0) return all;

  std::cout << (symbol_mode == 1 ? include_prompt() : exclude_prompt()) << std::endl;
  const std::string typed =
      normalise_symbols(read_token(std::cin).value_or(std::string()), static_cast<symbol_origin>(symbol_mode));
  const bool wanted_when_typed = symbol_mode == 1;
  std::string chosen;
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
