/*
 * Passes the text to decimal_value and turns an empty result into a usage_error that quotes the
 * text and ends with the usage.
 */
#include "cli/argument_number.h"

#include <optional>

#include "cli/cli_texts.h"
#include "cli/command_line_messages.h"
#include "cli/decimal_value.h"
#include "cli/option_help.h"
#include "console/exit_status.h"
#include "console/text_places.h"

namespace veltrane {

std::int32_t argument_number(const std::string& text, const char* (*name)(), option_mode mode) {
  const std::optional<std::int32_t> value = decimal_value(text);
  if (!value) {
    throw usage_error(with_values(not_a_number(), {{"argument", name()}, {"text", quoted_argument(text)}}) + "\n" +
                      usage_text(mode));
  }
  // No bounds are checked here, so zero comes back as it is.
  return *value;
}

}  // namespace veltrane
