#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pool/pool_rules.h"

namespace veltrane {

// The password policies the options ask for, the same in every pass.
struct password_policy {
  bool no_look_alikes = false;  // --no-look-alikes
  bool every_class = false;     // --every-class
  bool show_strength = false;   // --strength
  // The minimum of each class, by its place (policy/char_classes.h): the
  // options of the minimums (minimum_option).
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
  needs_option,             // an option without the one it needs; `refused_with` names that one
  not_seconds,              // a --clear-after value that is no number of seconds from 0 to the longest
};

// The table the options are read from (option_table.h).
struct option_entry;
using option_table = std::vector<option_entry>;

// An option as it was typed.
struct typed_option {
  std::string argument;                 // as written: "--output=a.txt", "--output", "-h", "--bogus"
  const option_entry* entry = nullptr;  // the option it names; nullptr for one the table lacks
  // Its value as typed, after "=" or as the next argument; none for an
  // option without one, or when the arguments end before it.
  std::optional<std::string> value;
};

// What the command line holds as it was typed, nothing of it checked: the
// options before the first positional argument (an option is written "--"
// and anything, or "-" and a letter; "-5" and "-" are positional), in their
// order, up to one that ends the reading (`--help` or `-h`, the platform's
// own help request, `--version` or `-V`, `--completion`, one the table
// lacks, or a valued one without its value), then, when the reading gets
// there, the arguments after them. An
// option matches whole, byte for byte; a valued one is written
// "--name=value", or "--name" and the value as the next argument, whatever
// that is.
struct typed_command_line {
  // The value of the last `--lang` among the options, wherever it stands
  // (also after one that ends the reading).
  std::optional<std::string> language;
  // Whether an argument among the options asks for the help the platform's
  // way (`/?` on Windows), which ends the reading as `--help` does.
  bool platform_help = false;
  std::vector<typed_option> options;
  std::vector<std::string> arguments;  // the positional arguments, all of them
};

// What the command line means (checked_command_line): what it asks for, the
// policies, rules and options every pass follows, and the positional
// arguments; or why it is refused.
struct command_line {
  command_kind kind = command_kind::passes;
  password_policy policy;
  pool_rules pool;
  passphrase_options passphrase;
  std::string output;                   // --output: the file every pass writes; empty for none
  bool copy = false;                    // --copy: every pass goes to the clipboard
  std::int32_t clear_after = 45;        // --clear-after: the clipboard's seconds, 0 for no clearing
  std::string shell;                    // --completion: the shell whose script is asked for
  bool quiet = false;                   // --quiet: no banner, no completion message
  std::string language;                 // --lang: "ja", "en", or empty for the environment's
  std::vector<std::string> positional;  // the positional arguments, at most 3
  // The option given that lets two positional arguments settle the run
  // (--words, --all-symbols, --no-symbols), or nullptr.
  const char* two_arguments_option = nullptr;
  std::vector<std::string> ignored;  // the positional arguments after those
  std::string unknown_option;        // the option that was not understood
  refusal refused = refusal::none;
  std::string refused_option;
  std::string refused_with;      // for not_together: the other option
  std::string refused_argument;  // for third_argument: that argument; for not_a_minimum and
                                 // not_seconds the value, for separator_character the byte
};

// The command line as typed, read with `table`.
typed_command_line typed_command_line_of(int argument_count, char** argument_vector, const option_table& table);

// What a typed command line means, the one place that checks it: a bad
// `--lang` refused first, wherever it stands; then the help (also for `/?`),
// the version, a completion script, an unknown option or a missing value, if
// the reading ended there; then, in the order of the table, an empty value
// its option refuses, an option of a mode that clashes with the run's, two
// options that refuse each other, an option without the one it needs, and
// the values the options check (the minimums, the separator characters,
// the seconds); then the positional arguments: up to
// three (two with an option that lets two settle the run, which refuses a
// third), later ones kept as ignored. Each option sets its field; a value
// typed twice counts the last time.
command_line checked_command_line(const typed_command_line& typed, const option_table& table);

// Both: the command line read with `table`, or with the program's options.
command_line read_command_line(int argument_count, char** argument_vector, const option_table& table);
command_line read_command_line(int argument_count, char** argument_vector);

// Whether `text` names an option the program knows, as written on the
// command line ("--strength", "-h", "--output=a.txt").
bool names_known_option(const std::string& text);

}  // namespace veltrane
