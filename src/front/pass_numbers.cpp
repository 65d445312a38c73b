#include "front/pass_numbers.h"

#include <iostream>

#include "cli/argument_number.h"
#include "cli/command_line_messages.h"
#include "cli/decimal_value.h"
#include "front/front_texts.h"
#include "front/numeric_prompts.h"
#include "front/passphrase_texts.h"

namespace veltrane {

namespace {

std::int32_t argument_or_asked(const std::vector<std::string>& positional, std::size_t place,
                               const number_question& question) {
  if (place < positional.size()) return argument_number(positional[place], question.argument_name);
  return ask_number(question.kind);
}

void echo(const number_question& question, std::int32_t value) {
  std::cout << question.echo_head() << value << echo_tail() << std::endl;
}

}  // namespace

const pass_questions& password_questions() {
  static constexpr pass_questions questions{{prompt_kind::length, length_argument_name, length_echo_head},
                                            {prompt_kind::count, count_argument_name, count_echo_head}};
  return questions;
}

const pass_questions& passphrase_questions() {
  static constexpr pass_questions questions{
      {prompt_kind::words, word_count_argument_name, word_count_echo_head},
      {prompt_kind::passphrases, passphrase_count_argument_name, passphrase_count_echo_head}};
  return questions;
}

pass_numbers opening_numbers(const std::vector<std::string>& positional, const pass_questions& questions) {
  pass_numbers numbers;
  numbers.length = argument_or_asked(positional, 0, questions.length);
  numbers.count = argument_or_asked(positional, 1, questions.count);
  numbers.echoed = positional.size() < 2;
  if (numbers.echoed) {
    echo(questions.length, numbers.length);
    echo(questions.count, numbers.count);
  }
  return numbers;
}

void warn_of_text_after_numbers(const std::vector<std::string>& positional, const pass_questions& questions) {
  const char* (*const names[])() = {questions.length.argument_name, questions.count.argument_name};
  for (std::size_t k = 0; k < 2 && k < positional.size(); ++k) {
    const std::string& argument = positional[k];
    const std::string rest = text_after_digits(argument);
    if (rest.empty()) continue;
    std::cerr << text_after_digits_head() << names[k]() << ' ' << quoted_argument(argument) << text_after_digits_value()
              << *decimal_value(argument) << text_after_digits_ignored() << quoted_argument(rest)
              << text_after_digits_tail() << '\n';
  }
  std::cerr << std::flush;
}

}  // namespace veltrane
