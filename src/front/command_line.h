#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pool/pool_rules.h"

namespace veltrane {

// The password policies the options ask for, the same in every pass.
struct password_policy {
  bool no_look_alikes = false;  // --no-look-alikes
  bool every_class = false;     // --every-class
  bool show_strength = false;   // --strength
  // --min-digits, --min-upper, --min-lower, --min-symbols, by the place of
  // their class (policy/class_rules.h).
  std::array<std::int32_t, 4> minimums{};
};

// The passphrase options: words instead of characters.
struct passphrase_options {
  bool words = false;           // --words
  std::string word_list;        // --word-list=NAME; empty for the list of the user's language
  std::string separator = "-";  // --separator=TEXT, empty allowed
  // --separator-from=CHARS: the characters each separator is drawn from,
  // distinct, in their first places, without the look-alikes when those are
  // left out; empty for the fixed separator.
  std::string separator_characters;
  bool capitalize = false;  // --capitalize
};

// What the command line asks for: passes, the help, the version, a shell's
// completion script, or nothing but a message, for an option the program does
// not know or a command line it refuses.
enum class command_kind { passes, help, version, completion, unknown_option, refused };

// Why a command line is refused; `refused_option` names the option.
enum class refusal {
  none,
  missing_value,            // a valued option without its value
  needs_words,              // a passphrase option without --words
  not_with_words,           // an option for characters with --words
  third_argument,           // a third positional argument with --words, --all-symbols or --no-symbols
  not_together,             // two options that do not go together; `refused_with` names the other
  unknown_shell,            // --completion for a shell it has no script for; `refused_option` names the shell
  not_a_minimum,            // a --min-* value that is no number from 0 to 100
  no_separator_characters,  // --separator-from with no characters, or none left
  separator_character,      // --separator-from with a byte it does not take
  bad_language,             // --lang with a value other than ja and en, in `refused_argument`
};

// The table the options are read from (option_table.h).
struct option_entry;
using option_table = std::vector<option_entry>;

struct command_line {
  command_kind kind = command_kind::passes;
  password_policy policy;
  pool_rules pool;
  passphrase_options passphrase;
  std::string output;  // --output: the file every pass writes; empty for none
  std::string shell;   // --completion: the shell whose script is asked for
  // The texts of --min-digits, --min-upper, --min-lower, --min-symbols (by
  // their class's place) and of --separator-from, as written; once read they
  // are checked into policy.minimums and passphrase.separator_characters.
  std::array<std::string, 4> minimum_texts;
  std::string separator_from;
  bool quiet = false;                   // --quiet: no banner, no completion message
  std::string language;                 // --lang: "ja", "en", or empty for the environment's
  std::vector<std::string> positional;  // the positional arguments, at most 3
  // The option given that lets two positional arguments settle the run
  // (--words, --all-symbols), or nullptr.
  const char* two_arguments_option = nullptr;
  std::vector<std::string> ignored;  // the positional arguments after those
  std::string unknown_option;        // the option that was not understood
  refusal refused = refusal::none;
  std::string refused_option;
  std::string refused_with;      // for not_together: the other option
  std::string refused_argument;  // for third_argument: that argument; for
                                 // not_a_minimum the value, for separator_character the byte
};

// Reads the options of `table` that come before the first positional
// argument (an option is written "--" and anything, or "-" and a letter;
// "-5" and "-" are positional), then up to three positional arguments (two
// with an option that lets two settle the run, which refuses a third); later
// arguments are kept as ignored. `--help` or `-h`, `--version` or `-V` and
// `--completion` end the reading where they stand, but `--lang` counts
// wherever it stands among the options; on Windows `/?` as the first
// argument is `--help`. The options match whole,
// byte for byte; a valued one is written "--name=value", or "--name" and
// the value as the next argument, whatever that is.
command_line read_command_line(int argument_count, char** argument_vector, const option_table& table);

// The same, with the program's options.
command_line read_command_line(int argument_count, char** argument_vector);

// Whether `text` names an option the program knows, as written on the
// command line ("--strength", "-h", "--output=a.txt").
bool names_known_option(const std::string& text);

}  // namespace veltrane
