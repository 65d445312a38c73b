/*
 * Turns a checked command line into the texts the user reads. refusal_message only returns its
 * text and looks at the kind before the refusal, so an option that was not understood never
 * reaches the switch. warn_of_unused_arguments writes to standard error itself and returns
 * nothing. Both pick a message text and fill its named places through with_values.
 */
#include "cli/command_line_messages.h"

#include <cstddef>
#include <iostream>
#include <string>

#include "cli/cli_texts.h"
#include "cli/option_table.h"
#include "cli/platform_help.h"
#include "cli/suggested_option.h"
#include "clipboard/clipboard.h"
#include "console/program_arguments.h"
#include "console/program_message.h"
#include "console/text_places.h"

namespace veltrane {

namespace {

// A byte as 0x and two hexadecimal digits.
std::string byte_name(const std::string& byte) {
  constexpr char digits[] = "0123456789ABCDEF";
  // The cast comes before the shift because a plain char may be signed, and a byte such as 0xE3
  // would then give a negative index. Empty text counts as byte 0.
  const unsigned char value = byte.empty() ? 0 : static_cast<unsigned char>(byte[0]);
  // For 0xE3 the high half is 14, "E", and the low half 3, "3", which gives "0xE3"; a tab gives
  // "0x09".
  return std::string("0x") + digits[value >> 4] + digits[value & 15];
}

}  // namespace

std::string quoted_argument(const std::string& text) { return "\"" + argument_in_texts(text) + "\""; }

std::string refusal_message(const command_line& command) {
  if (command.kind == command_kind::unknown_option) {
    // An empty suggestion selects the text without one; the value is passed along in either case.
    const std::string suggestion = suggested_option(program_options(), command.unknown_option);
    return with_values(
        suggestion.empty() ? unknown_option() : unknown_option_near(),
        {{"option", quoted_argument(command.unknown_option)}, {"suggestion", argument_in_texts(suggestion)}});
  }
  // For unknown_shell this holds the shell's name, not an option.
  const std::string option = quoted_argument(command.refused_option);
  switch (command.refused) {
    case refusal::missing_value:
      return with_values(value_needed(), {{"option", option}});
    case refusal::needs_words:
      return with_values(only_with_words(), {{"option", option}});
    case refusal::not_with_words:
      return with_values(not_with_words(), {{"option", option}});
    case refusal::third_argument:
      return with_values(third_argument_refused(),
                         {{"option", command.refused_option}, {"text", quoted_argument(command.refused_argument)}});
    case refusal::not_together:
      return with_values(not_together(), {{"other", command.refused_with}, {"option", option}});
    case refusal::unknown_shell:
      return with_values(unknown_shell(), {{"shell", option}});
    case refusal::not_a_minimum:
      // Option and value are joined with "=" however they were typed, so `--min-digits 101` is
      // quoted as --min-digits=101.
      return with_values(not_a_minimum(),
                         {{"option", quoted_argument(command.refused_option + "=" + command.refused_argument)}});
    case refusal::no_separator_characters:
      return with_values(no_separator_characters(), {{"option", option}});
    case refusal::separator_character:
      return with_values(bad_separator_character(), {{"byte", byte_name(command.refused_argument)}});
    case refusal::bad_language:
      return with_values(bad_language(), {{"language", quoted_argument(command.refused_argument)}});
    case refusal::needs_option:
      return with_values(needs_option(), {{"needed", command.refused_with}, {"option", option}});
    case refusal::not_seconds:
      return with_values(not_seconds(),
                         {{"longest", std::to_string(longest_clear_after)},
                          {"option", quoted_argument(command.refused_option + "=" + command.refused_argument)}});
    case refusal::none:
      // There is no default label, so a compiler can warn when a new refusal has no case here.
      break;
  }
  return std::string();
}

void warn_of_unused_arguments(const command_line& command) {
  const std::string symbols = command.positional.size() >= 3 ? command.positional[2] : std::string();
  if (command.positional.size() >= 3 && names_known_option(symbols)) {
    std::cerr << program_message(with_values(symbols_not_options(), {{"text", quoted_argument(symbols)}})) << '\n';
  }
  // The pool takes the apostrophes as they came; the warning says how to mean none.
  if (shells_keep_apostrophes() && symbols.size() >= 2 && symbols.front() == '\'' && symbols.back() == '\'') {
    // The length test keeps a lone apostrophe, which is its own front and back, from counting as a
    // pair.
    std::cerr << program_message(with_values(apostrophes_kept(), {{"text", quoted_argument(symbols)}})) << '\n';
  }
  // Ignored arguments follow three positional ones, so ignored[0] is number 4: in `12 5 # more`
  // that is "more".
  for (std::size_t k = 0; k < command.ignored.size(); ++k) {
    std::cerr << program_message(with_values(ignored_argument(), {{"number", std::to_string(k + 4)},
                                                                  {"text", quoted_argument(command.ignored[k])}}))
              << '\n';
  }
  std::cerr << std::flush;
}

}  // namespace veltrane
