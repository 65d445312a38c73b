#include "cli/symbol_arguments.h"

#include <cstdio>
#include <string>

#include "cli/cli_texts.h"
#include "console/exit_status.h"
#include "console/program_arguments.h"

namespace veltrane {

namespace {

// "U+00E9", "U+1F600": how a character is named whatever can show it.
std::string character_name(char32_t character) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04lX", static_cast<unsigned long>(character));
  return name;
}

// `name` is asked for only when the text is refused: a text of the program's
// is chosen in the locale's encoding, which a run that names none never loads.
std::string symbol_bytes(const std::string& text, const char* (*name)()) {
  const code_page_text converted = in_code_page(text);
  if (converted.missing != 0) {
    throw usage_error(code_page_head() + std::string(name()) + code_page_middle() + character_name(converted.missing));
  }
  return converted.bytes;
}

const char* exclude_option_name() { return "--exclude"; }

}  // namespace

command_line with_symbols_in_code_page(command_line command) {
  if (command.positional.size() >= 3) command.positional[2] = symbol_bytes(command.positional[2], symbol_argument_name);
  command.pool.exclude = symbol_bytes(command.pool.exclude, exclude_option_name);
  return command;
}

}  // namespace veltrane
