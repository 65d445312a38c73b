#include "front/run_passes.h"

#include <cstdint>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/console_streams.h"
#include "front/argument_number.h"
#include "front/command_line.h"
#include "front/front_texts.h"
#include "front/numeric_prompts.h"
#include "front/passphrase_pass.h"
#include "front/policy_messages.h"
#include "front/show_banner.h"
#include "front/show_information.h"
#include "output/destination.h"
#include "output/write_passwords.h"
#include "policy/char_classes.h"
#include "policy/look_alikes.h"
#include "pool/compose_pool.h"
#include "pool/symbols.h"

namespace veltrane {

namespace {

// What the program's messages on standard error begin with.
constexpr char program_prefix[] = "veltrane: ";

// The pool of a command-line run: the base set and the symbol argument.
std::string command_line_pool(const std::string& symbols, const password_policy& policy) {
  const std::string pool = alphanumerics() + normalise_symbols(symbols, symbol_origin::command_line);
  return policy.no_look_alikes ? without_look_alikes(pool) : pool;
}

// One pass; returns its finish value.
std::int32_t run_pass(const command_line& command) {
  const std::vector<std::string>& given = command.settings;
  const password_policy& policy = command.policy;
  const bool command_line_run = given.size() >= 3;
  show_banner();
  const std::int32_t length =
      given.size() >= 1 ? argument_number(given[0], length_argument_name) : ask_number(prompt_kind::length);
  std::int32_t count = 0;
  if (given.size() >= 2) {
    count = argument_number(given[1], count_argument_name);
  } else {
    count = ask_number(prompt_kind::count);
    echo_settings(length, count);
  }
  const std::string pool = command_line_run
                               ? command_line_pool(given[2], policy)
                               : compose_pool(ask_number(prompt_kind::symbol_mode), policy.no_look_alikes);
  // A command line asks for what cannot be; a pass of the dialogue says so
  // in place of the passwords.
  const bool can_be_met = !policy.every_class || can_hold_every_class(pool, length);
  if (!can_be_met && command_line_run) throw std::invalid_argument(std::string(program_prefix) + class_shortfall(pool));
  if (can_be_met && policy.show_strength) {
    show_strength(command_line_run ? std::cerr : std::cout, pool, length, policy.every_class);
  }
  const std::string destination = command_line_run ? std::string(console_sentinel) : ask_destination();
  if (can_be_met) {
    write_passwords(destination, pool, length, count, policy.every_class);
  } else {
    std::cout << class_shortfall(pool) << std::endl;
  }
  return command_line_run ? 0 : ask_number(prompt_kind::finish);
}

// Ends the run with `status`, after telling why on standard error.
int report(const std::string& why, int status) {
  if (!std::cout.flush() && why != output_failure_message()) std::cerr << output_failure_message() << '\n';
  std::cerr << why << std::endl;
  return status;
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
  const command_line command = read_command_line(argument_count, argument_vector);
  if (command.kind == command_kind::unknown_option) {
    return report(std::string(unknown_option_head()) + "\"" + command.unknown_option + "\"\n" + usage_text(), 2);
  }
  if (command.kind != command_kind::passes) return write_information(command.kind);
  try {
    if (command.passphrase.words) {
      const passphrase_options& options = command.passphrase;
      const passphrase_source source = passphrase_source_for(options.word_list, options.separator, options.capitalize,
                                                             command.policy.no_look_alikes);
      while (run_passphrase_pass(command.settings, source, command.policy.show_strength) != 0) {
      }
    } else {
      while (run_pass(command) != 0) {
      }
    }
  } catch (const std::invalid_argument& failure) {
    return report(failure.what(), 2);
  } catch (const std::exception& failure) {
    return report(failure.what(), 1);
  }
  if (!std::cout.flush()) return report(output_failure_message(), 1);
  return 0;
}

}  // namespace veltrane
