#include "front/run_passes.h"

#include <cstdint>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/console_streams.h"
#include "console/program_arguments.h"
#include "front/argument_number.h"
#include "front/command_line.h"
#include "front/command_line_messages.h"
#include "front/front_texts.h"
#include "front/numeric_prompts.h"
#include "front/pass_setup.h"
#include "front/passphrase_pass.h"
#include "front/policy_messages.h"
#include "front/show_banner.h"
#include "front/show_information.h"
#include "front/symbol_arguments.h"
#include "output/write_passwords.h"
#include "policy/char_classes.h"
#include "pool/compose_pool.h"
#include "pool/pool_rules.h"
#include "pool/symbols.h"

namespace veltrane {

namespace {

// What the program's messages on standard error begin with.
constexpr char program_prefix[] = "veltrane: ";

// The pool of a command-line run: the base set and the symbol argument, or
// every symbol (also when the command line names no symbols, as with --words).
std::string command_line_pool(const command_line& command) {
  const std::string symbols = command.pool.all_symbols || command.settings.size() < 3
                                  ? std::string(symbol_list)
                                  : normalise_symbols(command.settings[2], symbol_origin::command_line);
  return rule_pool(symbols, command.pool, command.policy.no_look_alikes);
}

// The pool of a pass of the dialogue; no symbol question with --all-symbols.
std::string dialogue_pool(const command_line& command) {
  const std::int32_t mode = command.pool.all_symbols ? 0 : ask_number(prompt_kind::symbol_mode);
  return compose_pool(mode, command.policy.no_look_alikes, command.pool);
}

// Why the pool cannot give the passwords asked for; empty when it can.
std::string pool_shortfall(const std::string& pool, const command_line& command, std::int32_t length) {
  if (pool.empty()) return empty_pool_message();
  if (command.policy.every_class && !can_hold_every_class(pool, length)) return class_shortfall(pool);
  return std::string();
}

// One pass; returns its finish value.
std::int32_t run_pass(const command_line& command) {
  const std::vector<std::string>& given = command.settings;
  const password_policy& policy = command.policy;
  const bool command_line_run = settles_the_run(command);
  show_banner_unless_quiet(command.quiet);
  const std::int32_t length =
      given.size() >= 1 ? argument_number(given[0], length_argument_name) : ask_number(prompt_kind::length);
  std::int32_t count = 0;
  if (given.size() >= 2) {
    count = argument_number(given[1], count_argument_name);
  } else {
    count = ask_number(prompt_kind::count);
    echo_settings(length, count);
  }
  const std::string pool = command_line_run ? command_line_pool(command) : dialogue_pool(command);
  // A command line asks for what cannot be; a pass of the dialogue says so
  // in place of the passwords.
  const std::string shortfall = pool_shortfall(pool, command, length);
  if (!shortfall.empty() && command_line_run) throw std::invalid_argument(std::string(program_prefix) + shortfall);
  if (shortfall.empty() && policy.show_strength) {
    show_strength(command_line_run ? std::cerr : std::cout, pool, length, policy.every_class);
  }
  const delivery where = pass_delivery(command, command_line_run);
  if (shortfall.empty()) {
    write_passwords(where, pool, length, count, policy.every_class);
  } else {
    std::cout << shortfall << std::endl;
  }
  return command_line_run ? 0 : ask_number(prompt_kind::finish);
}

// Runs passes until one ends the run.
void run_every_pass(const command_line& command) {
  if (command.passphrase.words) {
    const passphrase_source source = passphrase_source_for(command.passphrase, command.policy.no_look_alikes);
    while (run_passphrase_pass(command, source) != 0) {
    }
  } else {
    while (run_pass(command) != 0) {
    }
  }
}

// Ends the run with `status`, after telling why on standard error.
int report(const std::string& why, int status) {
  if (!std::cout.flush() && why != output_failure_message()) std::cerr << output_failure_message() << '\n';
  std::cerr << why << std::endl;
  return status;
}

// The command line the program was given, read from its arguments as the
// platform holds them.
command_line given_command_line(int argument_count, char** argument_vector) {
  std::vector<std::string> arguments = program_arguments(argument_count, argument_vector);
  std::vector<char*> vector;
  for (std::string& argument : arguments) vector.push_back(&argument[0]);
  return read_command_line(static_cast<int>(vector.size()), vector.data());
}

// Writes what `kind` asks for; 0, or 1 when standard output fails.
int write_information(command_kind kind) {
  if (kind == command_kind::help) {
    show_help();
  } else {
    show_version();
  }
  if (!std::cout.flush()) return report(output_failure_message(), 1);
  return 0;
}

}  // namespace

int run_passes(int argument_count, char** argument_vector) {
  settle_console();
  const command_line command = given_command_line(argument_count, argument_vector);
  if (command.kind == command_kind::unknown_option) {
    const std::string option = argument_in_texts(command.unknown_option);
    return report(std::string(unknown_option_head()) + "\"" + option + "\"\n" + usage_text(), 2);
  }
  if (command.kind == command_kind::refused) return report(refusal_message(command) + "\n" + usage_text(), 2);
  if (command.kind != command_kind::passes) return write_information(command.kind);
  warn_of_unused_arguments(command);
  try {
    run_every_pass(with_symbols_in_code_page(command));
  } catch (const std::invalid_argument& failure) {
    return report(failure.what(), 2);
  } catch (const std::exception& failure) {
    return report(failure.what(), 1);
  }
  if (!std::cout.flush()) return report(output_failure_message(), 1);
  return 0;
}

}  // namespace veltrane
