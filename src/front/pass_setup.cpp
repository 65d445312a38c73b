#include "front/pass_setup.h"

namespace veltrane {

bool settles_the_run(const command_line& command) {
  const std::size_t given = command.settings.size();
  return given >= 3 || (given >= 2 && command.two_arguments_option != nullptr);
}

delivery pass_delivery(const command_line& command, bool command_line_run) {
  const name_source name = command.output.empty() ? name_source::answer : name_source::argument;
  return delivery{pick_destination(command.output, command_line_run), command_line_run, command.quiet, name};
}

}  // namespace veltrane
