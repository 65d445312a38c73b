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

void echo_list(const passphrase_source& source) {
  std::cout << list_echo_head() << argument_in_texts(source.list_name) << list_echo_middle() << source.words.size()
            << list_echo_tail() << std::endl;
}

}  // namespace

passphrase_source passphrase_source_for(const passphrase_options& options, bool no_look_alikes) {
  const std::string list = options.word_list.empty() ? default_list_name() : options.word_list;
  return {list, printed_words(words_of_list(list), options.capitalize, no_look_alikes), options.separator,
          options.separator_characters};
}

void warn_of_small_list(const passphrase_source& source) {
  const std::string warning = warning_of_small_list(source.list_name, source.words.size());
  if (!warning.empty()) std::cerr << warning << std::endl;
}

bool run_passphrase_pass(const command_line& command, const passphrase_source& source, run_mode mode) {
  show_banner_unless_quiet(command.quiet);
  const pass_numbers numbers = opening_numbers(command.positional, passphrase_questions());
  if (numbers.echoed) echo_list(source);
  if (command.policy.show_strength) {
    show_passphrase_strength(strength_stream(mode), source.words.size(), numbers.length,
                             std::max<std::size_t>(source.separator_characters.size(), 1));
  }
  return write_passphrases(pass_delivery(command, mode), source.words, source.separator, source.separator_characters,
                           numbers.length, numbers.count) == 0;
}

}  // namespace veltrane
