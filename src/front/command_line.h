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
  bool words = false;             // --words
  std::string word_list = "ja";   // --word-list=NAME
  std::string separator = "-";    // --separator=TEXT, empty allowed
  // --separator-from=CHARS: the characters each separator is drawn from,
  // distinct, in their first places, without the look-alikes when those are
  // left out; empty for the fixed separator.
  std::string separator_characters;
  bool capitalize = false;        // --capitalize
};

// What the command line asks for: passes, the help, the version, or nothing
// but a message, for an option the program does not know or a command line
// it refuses.
enum class command_kind { passes, help, version, unknown_option, refused };

// Why a command line is refused; `refused_option` names the option.
enum class refusal {
  none,
  missing_value,       // a valued option without its value
  needs_words,         // a passphrase option without --words
  not_with_words,      // an option for characters with --words
  third_argument,      // a third positional argument with --words or --all-symbols
  not_a_minimum,       // a --min-* value that is no number from 0 to 100
  two_separators,      // --separator with --separator-from
  no_separator_characters,  // --separator-from with no characters, or none left
  separator_character,      // --separator-from with a byte it does not take
};

struct command_line {
  command_kind kind = command_kind::passes;
  password_policy policy;
  pool_rules pool;
  passphrase_options passphrase;
  std::string output;                 // --output: the file every pass writes; empty for none
  bool quiet = false;                 // --quiet: no banner, no completion message
  std::vector<std::string> settings;  // the positional arguments, at most 3
  std::vector<std::string> ignored;   // the positional arguments after those
  std::string unknown_option;         // the option that was not understood
  refusal refused = refusal::none;
  std::string refused_option;
  std::string refused_argument;       // for third_argument: that argument; for
                                      // not_a_minimum the value, for separator_character the byte
};

// Reads the options that come before the first positional argument (an
// option is written "--" and anything, or "-" and a letter; "-5" and "-"
// are positional), then up to three positional arguments (two with
// `--words` or `--all-symbols`, which refuse a third); later arguments are
// kept as ignored. `--help` or `-h` and `--version` or `-V` end the reading
// where they stand. The options match whole, byte for byte; the valued ones
// are written "--name=value", and `--output` also takes its value as the
// next argument.
command_line read_command_line(int argument_count, char** argument_vector);

// Whether `text` names an option the program knows, as written on the
// command line ("--strength", "-h", "--output=a.txt").
bool names_known_option(const std::string& text);

}  // namespace veltrane
