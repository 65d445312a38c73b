#include "cli/command_line_messages.h"

#include <cstddef>
#include <iostream>

#include "cli/cli_texts.h"
#include "clipboard/clipboard.h"
#include "console/program_arguments.h"
#include "console/text_places.h"

namespace veltrane {

namespace {

// A byte as 0x and two hexadecimal digits.
std::string byte_name(const std::string& byte) {
  constexpr char digits[] = "0123456789ABCDEF";
  const unsigned char value = byte.empty() ? 0 : static_cast<unsigned char>(byte[0]);
  return std::string("0x") + digits[value >> 4] + digits[value & 15];
}

}  // namespace

std::string quoted_argument(const std::string& text) { return "\"" + argument_in_texts(text) + "\""; }

std::string refusal_message(const command_line& command) {
  if (command.kind == command_kind::unknown_option)
    return unknown_option_head() + quoted_argument(command.unknown_option);
  const std::string option = quoted_argument(command.refused_option);
  switch (command.refused) {
    case refusal::missing_value:
      return missing_value_head() + option;
    case refusal::needs_words:
      return needs_words_head() + option;
    case refusal::not_with_words:
      return not_with_words_head() + option;
    case refusal::third_argument:
      return third_argument_head() + command.refused_option + third_argument_tail() +
             quoted_argument(command.refused_argument);
    case refusal::not_together:
      return not_together_head() + command.refused_with + not_together_tail() + option;
    case refusal::unknown_shell:
      return unknown_shell_head() + option;
    case refusal::not_a_minimum:
      return not_a_minimum_head() + quoted_argument(command.refused_option + "=" + command.refused_argument);
    case refusal::no_separator_characters:
      return no_separator_characters_head() + option;
    case refusal::separator_character:
      return separator_character_head() + byte_name(command.refused_argument);
    case refusal::bad_language:
      return bad_language_head() + quoted_argument(command.refused_argument);
    case refusal::needs_option:
      return with_values(needs_option_message(), {{"needed", command.refused_with}, {"option", option}});
    case refusal::not_seconds:
      return with_values(not_seconds_message(),
                         {{"longest", std::to_string(longest_clear_after)},
                          {"option", quoted_argument(command.refused_option + "=" + command.refused_argument)}});
    case refusal::none:
      break;
  }
  return std::string();
}

void warn_of_unused_arguments(const command_line& command) {
  if (command.positional.size() >= 3 && names_known_option(command.positional[2])) {
    std::cerr << symbol_option_head() << quoted_argument(command.positional[2]) << symbol_option_tail() << '\n';
  }
  for (std::size_t k = 0; k < command.ignored.size(); ++k) {
    std::cerr << ignored_argument_head() << k + 4 << ' ' << quoted_argument(command.ignored[k]) << '\n';
  }
  std::cerr << std::flush;
}

}  // namespace veltrane
