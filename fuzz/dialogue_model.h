#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console_session.h"

namespace veltrane_fuzz {

// The value of a command-line number, worked out independently of the
// program: white space (0x09-0x0D, 0x20), an optional sign, at least one
// digit, a value in the 32-bit signed range; anything after the digits is
// ignored.
std::optional<std::int64_t> reference_decimal(const std::string& text);

// The command line as the model reads it: the options before the first
// positional argument, then the positional arguments (at most 3).
struct model_command {
  bool help = false;
  bool version = false;
  std::optional<std::string> completion;  // the shell whose completion script is asked for
  std::optional<std::string> unknown;     // the first option the program does not know
  std::optional<std::string> refused;     // the message for a command line it refuses
  bool no_look_alikes = false;
  bool every_class = false;
  bool strength = false;
  bool quiet = false;
  bool no_digits = false;
  bool no_upper = false;
  bool no_lower = false;
  bool all_symbols = false;
  bool no_symbols = false;
  bool words = false;
  bool capitalize = false;
  std::string exclude;
  bool exclude_given = false;
  std::optional<std::string> output;  // the file every pass writes
  std::optional<std::string> word_list;
  std::optional<std::string> separator;
  std::optional<std::string> separator_from;
  // --min-digits, --min-upper, --min-lower, --min-symbols, as given.
  std::array<int, 4> minimums{};
  std::vector<std::string> positional;
};
model_command model_command_line(const std::vector<std::string>& arguments);

// Whether the command line settles the run, asking nothing: three positional
// arguments, or two with --all-symbols, --no-symbols or --words.
bool settled_by_command_line(const model_command& command);

// The list a passphrase run of `command` draws from: the one it names, or
// the program's default for the environment the fuzzer runs in.
std::string list_in_use(const model_command& command);

// Whether an option among the leading ones is --lang, with its value or
// without.
bool names_a_language(const std::vector<std::string>& arguments);

// Whether the options before the first positional argument name --copy or
// --clear-after: a run that copies reaches the desktop's clipboard and
// leaves a process behind that clears it, neither of which the model has.
bool names_the_clipboard(const std::vector<std::string>& arguments);

// Whether the command line asks for passes rather than the help, the
// version, a completion script or a refusal.
bool runs_passes(const model_command& command);

// Follows the program's output through the dialogue it must hold for these
// arguments and the input it was handed, and aborts at the first difference:
// questions asked again for answers that are not digits or too large, echoes
// of the accepted length and count within their bounds, the symbols chosen,
// every password line of the chosen length made of pool bytes only (on the
// screen and in the files it wrote, owner-only), under the policies the
// options ask for, the exit status and the message that ends the run. With
// --words the same for the passphrase dialogue, or the run the command line
// settles: the word list echoed, every line the asked number of words of the
// built-in list in use, joined by the separator or by separator characters.
void check_session(const std::vector<std::string>& arguments, const session_result& result);

}  // namespace veltrane_fuzz
