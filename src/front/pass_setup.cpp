/*
 * Turns the parsed command line into the setup of a pass: whether the run is a dialogue, where its
 * secrets go and which stream shows their strength. The mode from run_mode_of comes first, since
 * pass_delivery and strength_stream both depend on it.
 */
#include "front/pass_setup.h"

#include <iostream>

#include "words/word_lists.h"

namespace veltrane {

run_mode run_mode_of(const command_line& command) {
  const std::size_t count = command.positional.size();
  // Two numbers alone leave opening_numbers nothing to ask, yet without such an option the run
  // still counts as a dialogue.
  const bool settled = count >= 3 || (count >= 2 && command.two_arguments_option != nullptr);
  return settled ? run_mode::command_line : run_mode::dialogue;
}

delivery pass_delivery(const command_line& command, run_mode mode) {
  const bool command_line_run = mode == run_mode::command_line;
  const name_source name = command.output.empty() ? name_source::answer : name_source::argument;
  // --copy, like --output, is every pass's destination: nothing is asked.
  const destination to = command.copy ? clipboard_destination() : pick_destination(command.output, mode);
  delivery where{to, command_line_run, command.quiet, name};
  where.clear_after = command.clear_after;
  where.report_on_standard_error = command_line_run;
  where.kept = list_file(command);
  where.last_pass = command_line_run;
  return where;
}

std::ostream& strength_stream(run_mode mode) { return mode == run_mode::command_line ? std::cerr : std::cout; }

std::string list_file(const command_line& command) {
  const std::string& list = command.passphrase.word_list;
  // A list that was not named gives an empty string on either branch.
  return command.passphrase.words && !names_built_in_list(list) ? list : std::string();
}

}  // namespace veltrane
