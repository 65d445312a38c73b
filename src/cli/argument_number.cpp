#include "cli/argument_number.h"

#include <optional>

#include "cli/cli_texts.h"
#include "cli/decimal_value.h"
#include "cli/option_help.h"
#include "console/exit_status.h"
#include "console/program_arguments.h"

namespace veltrane {

std::int32_t argument_number(const std::string& text, const char* (*name)()) {
  const std::optional<std::int32_t> value = decimal_value(text);
  if (!value) {
    throw usage_error(std::string(argument_error_head()) + name() + " \"" + argument_in_texts(text) + "\"\n" +
                      usage_text());
  }
  return *value;
}

}  // namespace veltrane
