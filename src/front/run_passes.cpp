#include "front/run_passes.h"

#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/command_line_messages.h"
#include "cli/option_help.h"
#include "cli/option_table.h"
#include "cli/show_information.h"
#include "cli/symbol_arguments.h"
#include "console/console_streams.h"
#include "console/console_texts.h"
#include "console/exit_status.h"
#include "console/program_arguments.h"
#include "console/program_message.h"
#include "console/text_language.h"
#include "front/front_texts.h"
#include "front/numeric_prompts.h"
#include "front/pass_numbers.h"
#include "front/pass_setup.h"
#include "front/passphrase_pass.h"
#include "front/password_pass.h"
#include "output/deliver.h"
#include "output/outcome.h"

namespace veltrane {

namespace {

// Ends the run with `status`, after telling why on standard error.
exit_status report(const std::string& why, exit_status status) {
  if (!std::cout.flush() && why != output_failure_message()) {
    std::cerr << program_message(output_failure_message()) << '\n';
  }
  std::cerr << program_message(why) << std::endl;
  return status;
}

// Runs passes until the run ends: after the one pass of a command-line run,
// or when the dialogue's finish question is answered 0. Their outcome, the
// first that failed among them.
template <class pass>
outcome every_pass(run_mode mode, pass run_one) {
  outcome so_far = delivered();
  for (;;) {
    so_far = merged(so_far, run_one());
    if (mode == run_mode::command_line || ask_number(prompt_kind::finish) == 0) return so_far;
  }
}

// The passes of the run; a failure when a pass did not deliver.
exit_status run_every_pass(const command_line& command) {
  const run_mode mode = run_mode_of(command);
  // The dialogue finds out before its first question whether it can copy;
  // a command-line run refuses what it cannot copy first.
  if (command.copy && mode == run_mode::dialogue) require_clipboard();
  outcome result;
  if (command.passphrase.words) {
    const std::vector<std::string> words = passphrase_words(command.passphrase, command.policy.no_look_alikes);
    // A --output that is the list itself is refused before any question.
    if (!command.output.empty()) {
      const std::string refusal = kept_file_refusal(pass_delivery(command, mode));
      if (!refusal.empty()) throw usage_error(refusal);
    }
    warn_of_small_list(command.passphrase, words.size());
    result = every_pass(mode, [&] { return run_passphrase_pass(command, words, mode); });
  } else {
    result = every_pass(mode, [&] { return run_password_pass(command, mode); });
  }
  // A pass of the command line leaves its failure to be told here; in the
  // dialogue each was told as it came, but standard output's, told once.
  if (mode == run_mode::command_line && result.kind == outcome_kind::failed) {
    return report(result.reason, exit_status_of(result));
  }
  if (!std::cout.flush()) return report(output_failure_message(), exit_status::failure);
  return exit_status_of(result);
}

// The command line the program was given, read from its arguments as the
// platform holds them.
command_line given_command_line(int argument_count, char** argument_vector) {
  std::vector<std::string> arguments = program_arguments(argument_count, argument_vector);
  std::vector<char*> vector;
  for (std::string& argument : arguments) vector.push_back(&argument[0]);
  return read_command_line(static_cast<int>(vector.size()), vector.data());
}

// Writes what the command line asks for instead of passes; a failure when
// standard output fails.
exit_status write_information(const command_line& command) {
  if (command.kind == command_kind::help) {
    show_help();
  } else if (command.kind == command_kind::completion) {
    show_completion(command.shell);
  } else {
    show_version();
  }
  if (!std::cout.flush()) return report(output_failure_message(), exit_status::failure);
  return exit_status::success;
}

// The run the command line asks for; its exit status.
exit_status run_command(int argument_count, char** argument_vector) {
  const command_line command = given_command_line(argument_count, argument_vector);
  if (!command.language.empty()) {
    choose_text_language(command.language == "en" ? text_language::english : text_language::japanese);
  }
  // An unknown option is told with the one it most likely means; a refusal
  // with the usage of the run's mode.
  if (command.kind == command_kind::unknown_option) return report(refusal_message(command), exit_status::usage);
  if (command.kind == command_kind::refused) {
    const option_mode mode = command.passphrase.words ? option_mode::words : option_mode::characters;
    return report(refusal_message(command) + "\n" + usage_text(mode), exit_status::usage);
  }
  if (command.kind != command_kind::passes) return write_information(command);
  warn_of_unused_arguments(command);
  warn_of_text_after_numbers(command.positional,
                             command.passphrase.words ? passphrase_questions() : password_questions());
  return run_every_pass(with_symbols_in_code_page(command));
}

// The run's exit status; every exception that ends it is told here.
exit_status run_to_the_end(int argument_count, char** argument_vector) {
  try {
    return run_command(argument_count, argument_vector);
  } catch (const usage_error& failure) {
    return report(failure.what(), exit_status::usage);
  } catch (const std::bad_alloc&) {
    return report(out_of_memory_message(), exit_status::failure);
  } catch (const std::exception& failure) {
    return report(failure.what(), exit_status::failure);
  }
}

}  // namespace

int run_passes(int argument_count, char** argument_vector) {
  settle_console();
  return static_cast<int>(run_to_the_end(argument_count, argument_vector));
}

}  // namespace veltrane
