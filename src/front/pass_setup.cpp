#include "front/pass_setup.h"

#include "output/destination.h"
#include "words/word_lists.h"

namespace veltrane {

bool settles_the_run(const command_line& command) {
  const std::size_t given = command.settings.size();
  return given >= 3 || (given >= 2 && command.two_arguments_option != nullptr);
}

delivery pass_delivery(const command_line& command, bool command_line_run) {
  const name_source name = command.output.empty() ? name_source::answer : name_source::argument;
  delivery where{pick_destination(command.output, command_line_run), command_line_run, command.quiet, name};
  // --output always names a file; otherwise the sentinel is the console.
  where.console = command.output.empty() && where.destination == console_sentinel;
  where.kept = list_file(command);
  where.last_pass = command_line_run;
  return where;
}

std::string list_file(const command_line& command) {
  const std::string& list = command.passphrase.word_list;
  return command.passphrase.words && !names_built_in_list(list) ? list : std::string();
}

}  // namespace veltrane
