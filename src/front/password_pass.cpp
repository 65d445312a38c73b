#include "front/password_pass.h"

#include <cstdint>
#include <iostream>
#include <string>

#include "console/exit_status.h"
#include "console/program_message.h"
#include "front/front_texts.h"
#include "front/numeric_prompts.h"
#include "front/pass_numbers.h"
#include "front/pass_setup.h"
#include "front/policy_messages.h"
#include "front/show_banner.h"
#include "output/write_passwords.h"
#include "policy/class_rules.h"
#include "pool/compose_pool.h"
#include "pool/pool_rules.h"
#include "pool/symbols.h"

namespace veltrane {

namespace {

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

}  // namespace

outcome run_password_pass(const command_line& command, run_mode mode) {
  const password_policy& policy = command.policy;
  const bool command_line_run = mode == run_mode::command_line;
  show_banner_unless_quiet(command.quiet);
  const pass_numbers numbers = opening_numbers(command.positional, password_questions());
  const std::string pool = command_line_run ? command_line_pool(command) : dialogue_pool(command);
  // A command line asks for what cannot be; a pass of the dialogue says so
  // in place of the passwords.
  const std::string shortfall = pool_shortfall(pool, command, numbers.length);
  if (!shortfall.empty() && command_line_run) throw usage_error(shortfall);
  const class_rules rules = rules_for(pool, policy.every_class, policy.minimums);
  if (shortfall.empty() && policy.show_strength) show_strength(strength_stream(mode), pool, numbers.length, rules);
  // The destination is asked for even when the pass then only says why.
  const delivery where = pass_delivery(command, mode);
  if (!shortfall.empty()) {
    std::cout << dialogue_line(shortfall) << std::endl;
    return refused(shortfall);
  }
  return write_passwords(where, pool, numbers.length, numbers.count, rules);
}

}  // namespace veltrane
