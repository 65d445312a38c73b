/*
 * Runs a passphrase pass from the banner to the delivery, and prepares the words it draws from.
 * The words are loaded separately by passphrase_words and passed in, so repeated passes can share
 * one list. Within a pass the order is what the user sees: numbers, the list's line, strength,
 * then the destination.
 */
#include "front/passphrase_pass.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "console/program_arguments.h"
#include "console/program_message.h"
#include "console/text_places.h"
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
  std::cout << dialogue_line(
                   with_values(list_echo(), {{"list", argument_in_texts(list)}, {"words", std::to_string(words)}}))
            << std::endl;
}

}  // namespace

std::string list_in_use(const passphrase_options& options) {
  return options.word_list.empty() ? default_list_name() : options.word_list;
}

std::vector<std::string> passphrase_words(const passphrase_options& options, bool no_look_alikes) {
  return printed_words(words_of_list(list_in_use(options)), options.capitalize, no_look_alikes);
}

void warn_of_small_list(const passphrase_options& options, std::size_t words) {
  const std::string warning = warning_of_small_list(list_in_use(options), words);
  // An empty warning stands for a list that is large enough.
  if (!warning.empty()) std::cerr << program_message(warning) << std::endl;
}

outcome run_passphrase_pass(const command_line& command, const std::vector<std::string>& words, run_mode mode) {
  const passphrase_options& options = command.passphrase;
  show_banner_unless_quiet(command.quiet);
  const pass_numbers numbers = opening_numbers(command.positional, passphrase_questions());
  // Shown only after a question was asked, so a run with both numbers given keeps standard output
  // free of it.
  if (numbers.echoed) echo_list(list_in_use(options), words.size());
  if (command.policy.show_strength) {
    // Without separator characters the fixed separator counts as one choice, which adds log2(1) =
    // 0 bits; a plain 0 would have no finite logarithm.
    show_passphrase_strength(strength_stream(mode), words.size(), numbers.length,
                             std::max<std::size_t>(options.separator_characters.size(), 1));
  }
  // pass_delivery may ask for the destination, and as an argument here it does so only after the
  // strength has been shown.
  return write_passphrases(pass_delivery(command, mode), words, options.separator, options.separator_characters,
                           numbers.length, numbers.count);
}

}  // namespace veltrane
