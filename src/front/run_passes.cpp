#include "front/run_passes.h"

#include <cstdint>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "console/console_streams.h"
#include "console/exit_status.h"
#include "console/program_arguments.h"
#include "console/text_language.h"
#include "front/argument_number.h"
#include "front/command_line.h"
#include "front/command_line_messages.h"
#include "front/front_texts.h"
#include "front/numeric_prompts.h"
#include "front/option_help.h"
#include "front/pass_setup.h"
#include "front/passphrase_pass.h"
#include "front/policy_messages.h"
#include "front/show_banner.h"
#include "front/show_information.h"
#include "front/symbol_arguments.h"
#include "output/write_passwords.h"
#include "policy/class_rules.h"
#include "pool/compose_pool.h"
#include "pool/pool_rules.h"
#include "pool/symbols.h"

namespace veltrane {

namespace {

// What the program's messages on standard error begin with.
constexpr char program_prefix[] = "veltrane: ";

// The pool of a command-line run: the base set and the symbol argument, no
// symbol with --no-symbols, or every symbol (also when the command line names
// no symbols, as with --words).
std::string command_line_pool(const command_line& command) {
  const std::string symbols = command.pool.no_symbols ? std::string()
                              : command.pool.all_symbols || command.positional.size() < 3
                                  ? std::string(symbol_list)
                                  : normalise_symbols(command.positional[2], symbol_origin::command_line);
  return rule_pool(symbols, command.pool, command.policy.no_look_alikes);
}

// The pool of a pass of the dialogue; no symbol question with --all-symbols
// or --no-symbols.
std::string dialogue_pool(const command_line& command) {
  if (command.pool.no_symbols) return rule_pool(std::string(), command.pool, command.policy.no_look_alikes);
  const std::int32_t mode = command.pool.all_symbols ? 0 : ask_number(prompt_kind::symbol_mode);
  return compose_pool(mode, command.policy.no_look_alikes, command.pool);
}

// Why the pool cannot give the passwords asked for; empty when it can.
std::string pool_shortfall(const std::string& pool, const command_line& command, std::int32_t length) {
  if (pool.empty()) return empty_pool_message();
  return rules_shortfall(pool, length, command.policy.every_class, command.policy.minimums);
}

// One pass; returns its finish value and whether it delivered.
pass_end run_pass(const command_line& command, run_mode mode) {
  const std::vector<std::string>& positional = command.positional;
  const password_policy& policy = command.policy;
  const bool command_line_run = mode == run_mode::command_line;
  show_banner_unless_quiet(command.quiet);
  const std::int32_t length =
      positional.size() >= 1 ? argument_number(positional[0], length_argument_name) : ask_number(prompt_kind::length);
  std::int32_t count = 0;
  if (positional.size() >= 2) {
    count = argument_number(positional[1], count_argument_name);
  } else {
    count = ask_number(prompt_kind::count);
    echo_settings(length, count);
  }
  const std::string pool = command_line_run ? command_line_pool(command) : dialogue_pool(command);
  // A command line asks for what cannot be; a pass of the dialogue says so
  // in place of the passwords.
  const std::string shortfall = pool_shortfall(pool, command, length);
  if (!shortfall.empty() && command_line_run) throw usage_error(std::string(program_prefix) + shortfall);
  const class_rules rules = rules_for(pool, policy.every_class, policy.minimums);
  if (shortfall.empty() && policy.show_strength) {
    show_strength(command_line_run ? std::cerr : std::cout, pool, length, rules);
  }
  const delivery where = pass_delivery(command, mode);
  bool delivered = true;
  if (shortfall.empty()) {
    delivered = write_passwords(where, pool, length, count, rules) == 0;
  } else {
    std::cout << shortfall << std::endl;
  }
  return {command_line_run ? 0 : ask_number(prompt_kind::finish), delivered};
}

// Ends the run with `status`, after telling why on standard error.
exit_status report(const std::string& why, exit_status status) {
  if (!std::cout.flush() && why != output_failure_message()) std::cerr << output_failure_message() << '\n';
  std::cerr << why << std::endl;
  return status;
}

// Runs passes until one ends the run; false when any did not deliver.
template <class pass>
bool every_pass_delivered(pass run_one) {
  bool delivered = true;
  for (;;) {
    const pass_end end = run_one();
    delivered = delivered && end.delivered;
    if (end.finish == 0) return delivered;
  }
}

// The passes of the run; a failure when a pass did not deliver its file.
exit_status run_every_pass(const command_line& command) {
  const run_mode mode = run_mode_of(command);
  bool delivered = true;
  if (command.passphrase.words) {
    const passphrase_source source = passphrase_source_for(command.passphrase, command.policy.no_look_alikes);
    // A --output that is the list itself is refused before any question.
    if (!command.output.empty()) {
      const std::string refusal = kept_file_refusal(pass_delivery(command, mode));
      if (!refusal.empty()) throw usage_error(refusal);
    }
    delivered = every_pass_delivered([&] { return run_passphrase_pass(command, source, mode); });
  } else {
    delivered = every_pass_delivered([&] { return run_pass(command, mode); });
  }
  if (!std::cout.flush()) return report(output_failure_message(), exit_status::failure);
  return delivered ? exit_status::success : exit_status::failure;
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
  if (command.kind == command_kind::unknown_option) {
    const std::string option = argument_in_texts(command.unknown_option);
    return report(std::string(unknown_option_head()) + "\"" + option + "\"\n" + usage_text(), exit_status::usage);
  }
  if (command.kind == command_kind::refused) {
    return report(refusal_message(command) + "\n" + usage_text(), exit_status::usage);
  }
  if (command.kind != command_kind::passes) return write_information(command);
  warn_of_unused_arguments(command);
  warn_of_text_after_numbers(command);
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
