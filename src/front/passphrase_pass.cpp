#include "front/passphrase_pass.h"

#include <algorithm>
#include <iostream>

#include "console/program_arguments.h"
#include "front/argument_number.h"
#include "front/front_texts.h"
#include "front/numeric_prompts.h"
#include "front/pass_setup.h"
#include "front/passphrase_texts.h"
#include "front/policy_messages.h"
#include "front/show_banner.h"
#include "output/passphrase_stream.h"
#include "words/word_lists.h"
#include "words/words_texts.h"

namespace veltrane {

namespace {

void echo_passphrase_settings(std::int32_t words, std::int32_t count) {
  std::cout << word_count_echo_head() << words << echo_tail() << std::endl;
  std::cout << passphrase_count_echo_head() << count << echo_tail() << std::endl;
}

void echo_list(const passphrase_source& source) {
  std::cout << list_echo_head() << argument_in_texts(source.list_name) << list_echo_middle() << source.words.size()
            << list_echo_tail() << std::endl;
}

}  // namespace

passphrase_source passphrase_source_for(const passphrase_options& options, bool no_look_alikes) {
  return {options.word_list, printed_words(words_of_list(options.word_list), options.capitalize, no_look_alikes),
          options.separator, options.separator_characters};
}

pass_end run_passphrase_pass(const command_line& command, const passphrase_source& source, run_mode mode) {
  const std::vector<std::string>& positional = command.positional;
  const bool command_line_run = mode == run_mode::command_line;
  show_banner_unless_quiet(command.quiet);
  const std::int32_t words = positional.size() >= 1 ? argument_number(positional[0], word_count_argument_name)
                                                    : ask_number(prompt_kind::words);
  std::int32_t count = 0;
  if (command_line_run) {
    count = argument_number(positional[1], passphrase_count_argument_name);
  } else {
    count = ask_number(prompt_kind::passphrases);
    echo_passphrase_settings(words, count);
    echo_list(source);
  }
  if (command.policy.show_strength) {
    show_passphrase_strength(command_line_run ? std::cerr : std::cout, source.words.size(), words,
                             std::max<std::size_t>(source.separator_characters.size(), 1));
  }
  const bool delivered = write_passphrases(pass_delivery(command, mode), source.words, source.separator,
                                           source.separator_characters, words, count) == 0;
  return {command_line_run ? 0 : ask_number(prompt_kind::finish), delivered};
}

}  // namespace veltrane
