/*
 * Asks a numeric question on standard output and reads tokens from standard input until one
 * answers it. Each round of ask_number prints the whole question, reads one token and checks that
 * it is digits alone before bounded_value computes it. A refused token gets a message and a new
 * round, while a failed output or the end of the input leaves the loop by an exception.
 */
#include "front/numeric_prompts.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "console/read_token.h"
#include "front/front_texts.h"

namespace veltrane {

namespace {

std::int32_t maximum_of(prompt_kind kind) {
  switch (kind) {
    case prompt_kind::length:
      return 100;
    case prompt_kind::count:
      return 1000;
    case prompt_kind::symbol_mode:
      return 2;
    case prompt_kind::finish:
      return 1;
    case prompt_kind::words:
      return 100;
    case prompt_kind::passphrases:
      return 1000;
  }
  return 0;
}

void print_question(prompt_kind kind) {
  std::cout << prompt_head(kind);
  if (!is_menu(kind)) std::cout << maximum_of(kind);
  std::cout << prompt_tail(kind) << std::endl;
}

// Value of a text of digits alone, or nothing when it exceeds `maximum`.
// Leading zeros never make a number too large.
std::optional<std::int32_t> bounded_value(const std::string& digits, std::int32_t maximum) {
  // A text of zeros alone, or an empty one, finds nothing, and the minimum turns npos into the
  // size: the loop then adds nothing and the value is 0.
  const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
  // Ten digits give at most 9999999999, which 64 bits hold, and any longer number is above every
  // 32-bit maximum.
  if (digits.size() - first > 10) return std::nullopt;
  std::int64_t total = 0;
  for (std::size_t at = first; at < digits.size(); ++at) total = total * 10 + (digits[at] - '0');
  if (total > maximum) return std::nullopt;
  return static_cast<std::int32_t>(total);
}

}  // namespace

bool is_all_digits(std::string text) {
  return std::all_of(text.begin(), text.end(), [](char byte) { return byte >= '0' && byte <= '9'; });
}

std::int32_t ask_number(prompt_kind kind) {
  const std::int32_t maximum = maximum_of(kind);
  for (;;) {
    print_question(kind);
    // A console that takes no more output ends the run here, whatever input is left.
    if (!std::cout) throw std::runtime_error(output_failure_message());
    const std::optional<std::string> answer = read_token(std::cin);
    if (!answer) throw std::runtime_error(end_of_input_message());
    if (!is_all_digits(*answer)) {
      std::cout << digits_message() << std::endl;
      continue;
    }
    const std::optional<std::int32_t> value = bounded_value(*answer, maximum);
    if (value) return *value;
    std::cout << limit_head(kind) << maximum << limit_tail(kind) << std::endl;
  }
}

}  // namespace veltrane
