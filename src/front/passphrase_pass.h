#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "front/command_line.h"
#include "output/run_mode.h"

namespace veltrane {

// What every passphrase pass of a run draws from, settled once before the
// first: the list's name, the words as they are printed, and the separator.
struct passphrase_source {
  std::string list_name;
  std::vector<std::string> words;
  std::string separator;
  std::string separator_characters;  // those each separator is drawn from; empty for the fixed one
};

// The source the passphrase options ask for (a built-in list or a file; the
// list of the user's language when they name none), with the words
// capitalised and the look-alikes left out as asked. Throws
// usage_error with the user's message for a file that is no list,
// or when fewer than two words are left.
passphrase_source passphrase_source_for(const passphrase_options& options, bool no_look_alikes);

// Writes the warning for a source of fewer than small_list_words words to
// standard error; nothing for a larger one.
void warn_of_small_list(const passphrase_source& source);

// One passphrase pass; returns whether it delivered. The positional
// arguments give the number of words and of passphrases, each asked for when
// missing; with both, `mode` is the command line's. The destination, --quiet
// and --strength serve it as they serve a pass of passwords; the strength of
// one passphrase goes to standard error on the command line and follows the
// list's line in the dialogue.
bool run_passphrase_pass(const command_line& command, const passphrase_source& source, run_mode mode);

}  // namespace veltrane
