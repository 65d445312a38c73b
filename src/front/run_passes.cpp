#include "front/run_passes.h"

#include <cstdint>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/console_streams.h"
#include "front/decimal_value.h"
#include "front/first_argument.h"
#include "front/front_texts.h"
#include "front/numeric_prompts.h"
#include "front/show_banner.h"
#include "front/show_information.h"
#include "output/destination.h"
#include "output/write_passwords.h"
#include "pool/compose_pool.h"
#include "pool/symbols.h"

namespace veltrane {

namespace {

// Arguments 1 to 3; later ones are ignored.
std::vector<std::string> given_arguments(int argument_count, char** argument_vector) {
  std::vector<std::string> given;
  for (int at = 1; at < argument_count && at <= 3; ++at) given.emplace_back(argument_vector[at]);
  return given;
}

// Throws std::invalid_argument, naming the argument, when it is no number.
// The name is a text's accessor, called only then: a number that converts
// writes no text and so needs no choice of encoding.
std::int32_t argument_number(const std::string& text, const char* (*name)()) {
  const std::optional<std::int32_t> value = decimal_value(text);
  if (!value) {
    throw std::invalid_argument(std::string(argument_error_head()) + name() + " \"" + text + "\"\n" +
                                usage_text());
  }
  return *value;
}

// One pass; returns its finish value.
std::int32_t run_pass(const std::vector<std::string>& given) {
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
                               ? alphanumerics() + normalise_symbols(given[2], symbol_origin::command_line)
                               : compose_pool(ask_number(prompt_kind::symbol_mode));
  const std::string destination = command_line_run ? std::string(console_sentinel) : ask_destination();
  write_passwords(destination, pool, length, count);
  return command_line_run ? 0 : ask_number(prompt_kind::finish);
}

// Ends the run with `status`, after telling why on standard error.
int report(const char* why, int status) {
  if (!std::cout.flush() && std::string(why) != output_failure_message()) std::cerr << output_failure_message() << '\n';
  std::cerr << why << std::endl;
  return status;
}

// Writes what `kind` asks for; 0, or 1 when standard output fails.
int write_information(first_argument_kind kind) {
  if (kind == first_argument_kind::help) {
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
  const std::vector<std::string> given = given_arguments(argument_count, argument_vector);
  const first_argument_kind first = given.empty() ? first_argument_kind::setting : kind_of_first_argument(given[0]);
  if (first != first_argument_kind::setting) return write_information(first);
  try {
    while (run_pass(given) != 0) {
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
