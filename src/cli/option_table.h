#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace veltrane {

// Which kind of secret an option belongs to: an option of one kind is refused
// beside `--words` (characters) or without it (words).
enum class option_mode { characters, words, both };

// The mode rule: whether options of these modes refuse each other, as one
// for characters and one for words do; an option of both goes with any.
bool modes_clash(option_mode one, option_mode other);

// What an option does with what is typed: sets a flag; keeps its value as
// typed (text); reads it as the minimum of a class (minimum: a number from 0
// to 100, for the class whose place is the entry's among the minimums'
// entries, which stand in the order of the classes); reads it as the
// characters separators are drawn from (separator_characters: ASCII from
// space to ~, each kept once, without the look-alikes when those are left
// out); reads it as seconds (seconds: a number from 0 to
// longest_clear_after); or ends the reading with the help, the version or a
// completion script (the value names the shell).
enum class option_action { flag, text, minimum, separator_characters, seconds, help, version, completion };

// One option, the one place it is defined (program_options.def): the command
// line is read, refused, shown in the usage and the help, and completed in
// every shell from these.
struct option_entry {
  const char* name = nullptr;   // "--every-class"
  const char* alias = nullptr;  // "-h", or nullptr
  option_action action = option_action::flag;
  option_mode mode = option_mode::both;
  // The field it sets in the checked command line: a flag's (action flag),
  // or a value's (text, separator_characters, completion); the other, and
  // both for the other actions, nullptr.
  bool* (*flag)(command_line&) = nullptr;
  std::string* (*value)(command_line&) = nullptr;
  // The number it sets (action seconds), nullptr for every other.
  std::int32_t* (*number)(command_line&) = nullptr;
  // With this option two positional arguments settle the run, and a third
  // is refused.
  bool two_arguments = false;
  // Whether an empty value is refused as no value.
  bool refuses_empty = false;
  // Whether giving it chooses its mode for the run (--words); without such
  // an option the run is one of characters.
  bool chooses_mode = false;
  // The options it cannot be given with (besides those of the other mode),
  // and the one it cannot be given without (nullptr for none).
  std::vector<const char*> not_with;
  const char* needs = nullptr;
  // The help: the placeholder of the value ("ファイル"), or nullptr for an
  // option without one, and the description, lines after the first indented
  // by the help, in which a placeholder between < and > is written out from
  // the table (option_help.h); both are text accessors, in the chosen
  // encoding. An entry without a description shares the one before it, and
  // its label, and the one it shares it with may name them all as a family
  // when the help lists options.
  const char* (*value_name)() = nullptr;
  const char* (*help)() = nullptr;
  const char* (*family)() = nullptr;
  // The help in English (ASCII) whatever the chosen language, or nullptr
  // beside `help`'s: what the completion scripts describe the option with,
  // so that they are the same bytes on every build (completion_script.h).
  const char* english_help = nullptr;
  // What a shell completes as the value: these words, and file names when
  // `files` is set.
  std::vector<std::string> completes;
  bool files = false;

  // The entry, also with what each of these says.
  option_entry settled_by_two() const;
  option_entry refusing_empty() const;
  option_entry choosing_its_mode() const;
  option_entry refusing(std::vector<const char*> names) const;
  option_entry needing(const char* name) const;
  option_entry keeping(std::string* (*field)(command_line&), const char* (*placeholder)()) const;
  option_entry completing(std::vector<std::string> words) const;
  option_entry completing_files() const;
};

// The program's options, in the order of the help.
const option_table& program_options();

// Whether the entry takes a value, after "=" or as the next argument.
bool takes_value(const option_entry& entry);

// The option of the program that sets the minimum of the class at `place`
// (policy/char_classes.h); nullptr for a place of no class.
const option_entry* minimum_option(std::size_t place);

// The entry named `text` (its name or its alias), or nullptr.
const option_entry* find_option(const option_table& table, const std::string& text);

// The entry of `table` whose help `entry` has: its own, or that of the
// nearest entry before it with one, which it shares.
const option_entry& described_by(const option_table& table, const option_entry& entry);

}  // namespace veltrane
