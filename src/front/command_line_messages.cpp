/*
 * Turns a command line that has already been read into text for the user. A refusal becomes one
 * returned string, built from its reason and the option, value or byte kept beside it, while the
 * two warning functions write straight to standard error and flush it. The wording comes from
 * functions called at the moment of use, so only the order of the pieces is settled here.
 */
#include "front/command_line_messages.h"

#include <cstddef>
#include <iostream>

#include "console/program_arguments.h"
#include "front/decimal_value.h"
#include "front/front_texts.h"
#include "front/pass_numbers.h"

namespace veltrane {

namespace {

std::string quoted(const std::string& text) { return "\"" + argument_in_texts(text) + "\""; }

// A byte as 0x and two hexadecimal digits.
std::string byte_name(const std::string& byte) {
  constexpr char digits[] = "0123456789ABCDEF";
  // The cast comes before the shift because a plain char may be signed. Byte 0xE3 is 227, so 227
  // >> 4 is 14 (E) and 227 & 15 is 3; an empty string gives 0x00.
  const unsigned char value = byte.empty() ? 0 : static_cast<unsigned char>(byte[0]);
  return std::string("0x") + digits[value >> 4] + digits[value & 15];
}

}  // namespace

std::string refusal_message(const command_line& command) {
  const std::string option = quoted(command.refused_option);
  switch (command.refused) {
    case refusal::missing_value:
      return missing_value_head() + option;
    case refusal::needs_words:
      return needs_words_head() + option;
    case refusal::not_with_words:
      return not_with_words_head() + option;
    case refusal::third_argument:
      return third_argument_head() + command.refused_option + third_argument_tail() + quoted(command.refused_argument);
    case refusal::not_together:
      return not_together_head() + command.refused_with + not_together_tail() + option;
    case refusal::unknown_shell:
      return unknown_shell_head() + option;
    case refusal::not_a_minimum:
      // Option and value are quoted as one piece, so an empty value still reads as "--min-lower=".
      return not_a_minimum_head() + quoted(command.refused_option + "=" + command.refused_argument);
    case refusal::no_separator_characters:
      return no_separator_characters_head() + option;
    case refusal::separator_character:
      return separator_character_head() + byte_name(command.refused_argument);
    case refusal::bad_language:
      return bad_language_head() + quoted(command.refused_argument);
    case refusal::none:
      break;
  }
  return std::string();
}

void warn_of_unused_arguments(const command_line& command) {
  if (command.positional.size() >= 3 && names_known_option(command.positional[2])) {
    std::cerr << symbol_option_head() << quoted(command.positional[2]) << symbol_option_tail() << '\n';
  }
  for (std::size_t k = 0; k < command.ignored.size(); ++k) {
    // At most three arguments are kept as positional, so ignored[0] is the fourth as the user
    // counts them.
    std::cerr << ignored_argument_head() << k + 4 << ' ' << quoted(command.ignored[k]) << '\n';
  }
  std::cerr << std::flush;
}

void warn_of_text_after_numbers(const command_line& command) {
  const pass_questions& questions = command.passphrase.words ? passphrase_questions() : password_questions();
  // In the order of the positional arguments, length before count, so that names[k] belongs to
  // positional[k].
  const char* (*const names[])() = {questions.length.argument_name, questions.count.argument_name};
  for (std::size_t k = 0; k < 2 && k < command.positional.size(); ++k) {
    const std::string& argument = command.positional[k];
    const std::string rest = text_after_digits(argument);
    if (rest.empty()) continue;
    std::cerr << text_after_digits_head() << names[k]() << ' ' << quoted(argument) << text_after_digits_value()
              << *decimal_value(argument) << text_after_digits_ignored() << quoted(rest) << text_after_digits_tail()
              << '\n';
  }
  std::cerr << std::flush;
}

}  // namespace veltrane
