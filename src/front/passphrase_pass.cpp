#include "front/passphrase_pass.h"

#include <algorithm>
#include <iostream>

#include "console/program_arguments.h"
#include "front/pass_numbers.h"
#include "front/pass_setup.h"
#include "front/policy_messages.h"
#include "front/show_banner.h"
#include "output/passphrase_stream.h"
#include "words/word_lists.h"
#include "words/words_texts.h"

namespace veltrane {

namespace {

void echo_list(const std::string& list, std::size_t words) {
  std::cout << list_echo_head() << argument_in_texts(list) << list_echo_middle() << words << list_echo_tail()
            << std::endl;
}

}  // namespace

std::vector<std::string> passphrase_words(const passphrase_options& options, bool no_look_alikes) {
  return printed_words(words_of_list(options.word_list), options.capitalize, no_look_alikes);
}

bool run_passphrase_pass(const command_line& command, const std::vector<std::string>& words, run_mode mode) {
  const passphrase_options& options = command.passphrase;
  show_banner_unless_quiet(command.quiet);
  const pass_numbers numbers = opening_numbers(command.positional, passphrase_questions());
  if (numbers.echoed) echo_list(options.word_list, words.size());
  if (command.policy.show_strength) {
    show_passphrase_strength(strength_stream(mode), words.size(), numbers.length,
                             std::max<std::size_t>(options.separator_characters.size(), 1));
  }
  return write_passphrases(pass_delivery(command, mode), words, options.separator, options.separator_characters,
                           numbers.length, numbers.count) == 0;
}

}  // namespace veltrane
