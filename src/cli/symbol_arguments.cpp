#include "cli/symbol_arguments.h"

#include <string>

#include "cli/cli_texts.h"
#include "console/exit_status.h"
#include "console/program_arguments.h"
#include "console/text_places.h"
#include "unicode/character_data.h"

namespace veltrane {

namespace {

// `name` is asked for only when the text is refused: a text of the program's
// is chosen in the locale's encoding, which a run that names none never loads.
std::string symbol_bytes(const std::string& text, const char* (*name)()) {
  const code_page_text converted = in_code_page(text);
  if (converted.missing != 0) {
    throw usage_error(
        with_values(not_in_code_page(), {{"argument", name()}, {"character", code_point_name(converted.missing)}}));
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
