#pragma once

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "output/outcome.h"
#include "output/run_mode.h"

namespace veltrane {

// The list the passphrase options name (a built-in list or a file), or when
// they name none the built-in list of the user's language (default_list_name).
std::string list_in_use(const passphrase_options& options);

// The words every passphrase pass of a run draws from, settled once before
// the first: those of list_in_use, as they are printed, capitalised and
// without the look-alikes as asked. Throws usage_error with the user's
// message for a file that is no list, or when fewer than two words are left.
std::vector<std::string> passphrase_words(const passphrase_options& options, bool no_look_alikes);

// Writes the warning for a list of fewer than small_list_words words in use
// (`words` of them) to standard error; nothing for a larger one.
void warn_of_small_list(const passphrase_options& options, std::size_t words);

// One passphrase pass; returns how it ended (as write_passphrases). The positional
// arguments give the number of words and of passphrases, each asked for when
// missing; with both, `mode` is the command line's. The destination, --quiet
// and --strength serve it as they serve a pass of passwords; the strength of
// one passphrase goes to standard error on the command line and follows the
// list's line in the dialogue.
outcome run_passphrase_pass(const command_line& command, const std::vector<std::string>& words, run_mode mode);

}  // namespace veltrane
