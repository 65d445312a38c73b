/*
 * Settles the two numbers a pass opens with, from the positional arguments or by asking, and warns
 * of text that trails an argument's digits. A constant pass_questions for each kind of pass
 * supplies the questions, names and echoes, so passwords and passphrases run through the same
 * code. Its names and echoes are functions rather than texts, so the wording is fetched at the
 * moment it is needed.
 */
#include "front/pass_numbers.h"

#include <iostream>
#include <string>

#include "cli/argument_number.h"
#include "cli/command_line_messages.h"
#include "cli/decimal_value.h"
#include "console/program_message.h"
#include "console/text_places.h"
#include "front/front_texts.h"
#include "front/numeric_prompts.h"
#include "front/passphrase_texts.h"

namespace veltrane {

namespace {

// Asking is only for an argument that is absent; one that is present but no number throws instead
// of falling back to the question.
std::int32_t argument_or_asked(const std::vector<std::string>& positional, std::size_t place,
                               const number_question& question, option_mode mode) {
  if (place < positional.size()) return argument_number(positional[place], question.argument_name, mode);
  return ask_number(question.kind);
}

void echo(const number_question& question, std::int32_t value) {
  std::cout << with_values(question.echo(), {{"number", std::to_string(value)}}) << std::endl;
}

}  // namespace

const pass_questions& password_questions() {
  static constexpr pass_questions questions{{prompt_kind::length, length_argument_name, length_echo},
                                            {prompt_kind::count, count_argument_name, count_echo},
                                            option_mode::characters};
  return questions;
}

const pass_questions& passphrase_questions() {
  static constexpr pass_questions questions{
      {prompt_kind::words, word_count_argument_name, word_count_echo},
      {prompt_kind::passphrases, passphrase_count_argument_name, passphrase_count_echo},
      option_mode::words};
  return questions;
}

pass_numbers opening_numbers(const std::vector<std::string>& positional, const pass_questions& questions) {
  pass_numbers numbers;
  // The length comes first because a bad one then throws before the count is asked, and because
  // the questions appear in this order.
  numbers.length = argument_or_asked(positional, 0, questions.length, questions.mode);
  numbers.count = argument_or_asked(positional, 1, questions.count, questions.mode);
  numbers.echoed = positional.size() < 2;
  if (numbers.echoed) {
    // The echoes wait until both numbers are known, so an exception from either leaves no echo
    // behind.
    echo(questions.length, numbers.length);
    echo(questions.count, numbers.count);
  }
  return numbers;
}

void warn_of_text_after_numbers(const std::vector<std::string>& positional, const pass_questions& questions) {
  const char* (*const names[])() = {questions.length.argument_name, questions.count.argument_name};
  // Stops after two: further positional arguments are not numbers of the pass.
  for (std::size_t k = 0; k < 2 && k < positional.size(); ++k) {
    const std::string& argument = positional[k];
    const std::string rest = text_after_digits(argument);
    if (rest.empty()) continue;
    // The dereference relies on an argument that converts. For " +0040abc" the number shown is 40.
    std::cerr << program_message(with_values(digits_then_text(), {{"argument", names[k]()},
                                                                  {"text", quoted_argument(argument)},
                                                                  {"number", std::to_string(*decimal_value(argument))},
                                                                  {"rest", quoted_argument(rest)}}))
              << '\n';
  }
  std::cerr << std::flush;
}

}  // namespace veltrane
