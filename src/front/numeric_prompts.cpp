#include "front/numeric_prompts.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "cli/platform_help.h"
#include "console/console_texts.h"
#include "console/read_token.h"
#include "console/text_places.h"
#include "front/front_texts.h"

namespace veltrane {

namespace {

// A numeric question: its maximum, its text (with the place {maximum} where
// it shows it), the message that refuses an answer above the maximum, and
// the one that ends the run when the input ends there, which names the
// question and how the command line gives its answer.
struct question_row {
  prompt_kind kind;
  std::int32_t maximum;
  const char* (*question)();
  const char* (*limit)();
  const char* (*input_ended)();
};

constexpr question_row question_rows[] = {
    {prompt_kind::length, 100, length_question, length_limit, length_input_ended},
    {prompt_kind::count, 1000, count_question, count_limit, count_input_ended},
    {prompt_kind::symbol_mode, 2, symbol_mode_question, menu_limit, symbol_question_ended},
    {prompt_kind::finish, 1, finish_question, menu_limit, finish_input_ended},
    {prompt_kind::words, 100, words_question, words_limit, words_input_ended},
    {prompt_kind::passphrases, 1000, passphrases_question, passphrases_limit, passphrases_input_ended},
};

const question_row& row_of(prompt_kind kind) {
  for (const question_row& row : question_rows) {
    if (row.kind == kind) return row;
  }
  return question_rows[0];
}

// `text` with the maximum of `row` in its place.
std::string with_maximum(const char* text, const question_row& row) {
  return with_values(text, {{"maximum", std::to_string(row.maximum)}});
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
  const question_row& row = row_of(kind);
  for (;;) {
    std::cout << with_maximum(row.question(), row) << std::endl;
    // A console that takes no more output ends the run here, whatever input is left.
    if (!std::cout) throw std::runtime_error(output_failure_message());
    const std::optional<std::string> answer = read_token(std::cin);
    if (!answer) throw std::runtime_error(row.input_ended());
    if (!is_all_digits(*answer)) {
      std::cout << digits_message() << std::endl;
      continue;
    }
    const std::optional<std::int32_t> value = bounded_value(*answer, row.maximum);
    if (value) return *value;
    std::cout << with_maximum(row.limit(), row) << std::endl;
  }
}

}  // namespace veltrane
