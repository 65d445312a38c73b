/*
 * Describes the program's options once, as a table that the lookup, the usage and the help all
 * read. An entry holds no parsed value: an option that sets something has a function that takes a
 * command_line and returns the address of the field, so the constant table can serve more than one
 * command line. Small makers fill in the entries by kind, and wrappers add the rules that a few
 * options have. program_options builds the table at its first call and keeps it.
 */
#include "front/option_table.h"

#include "front/option_texts.h"
#include "words/word_lists.h"

namespace veltrane {

namespace {

// The three kinds of entry, each with what it needs and nothing else.
option_entry flag(const char* name, option_mode mode, bool* (*sets)(command_line&), const char* (*help)()) {
  // The braces fill option_entry by position, here and in the next two makers, so a member added
  // or moved there must be matched in all three. The functions are plain pointers; a lambda
  // converts to one as long as it captures nothing.
  return {name, nullptr, option_action::flag, mode, sets, nullptr, false, false, {}, nullptr, help, {}, false};
}

option_entry valued(const char* name, option_mode mode, std::string* (*keeps)(command_line&),
                    const char* (*value_name)(), const char* (*help)(), std::vector<const char*> completes,
                    bool files) {
  return {name,       nullptr, option_action::value, mode, nullptr, keeps, false, false, {},
          value_name, help,    std::move(completes), files};
}

option_entry ending(const char* name, const char* alias, option_action action, const char* (*help)()) {
  return {name, alias, action, option_mode::both, nullptr, nullptr, false, false, {}, nullptr, help, {}, false};
}

// One of the minimums, whose help the first of them gives for all four.
option_entry minimum(const char* name, std::string* (*keeps)(command_line&), const char* (*help)()) {
  return valued(name, option_mode::characters, keeps, count_value_name, help, {}, false);
}

// Never with the options named.
option_entry not_with(option_entry entry, std::vector<const char*> names) {
  // Taking and returning the entry by value lets the wrappers nest, as for --no-symbols. In both
  // uses the rule stands on the later entry and names the earlier one: --separator-from names
  // --separator.
  entry.not_with = std::move(names);
  return entry;
}

// Two positional arguments settle the run: no symbols are asked for.
option_entry settled_by_two(option_entry entry) {
  entry.two_arguments = true;
  return entry;
}

option_entry refusing_empty(option_entry entry) {
  entry.refuses_empty = true;
  return entry;
}

// --completion: the name of a shell, whose script ends the reading.
option_entry completion_entry() {
  // This option ends the reading as --help does but carries a value, so it starts as `ending` and
  // gets its value members afterwards; takes_value knows it by its action.
  option_entry entry = ending("--completion", nullptr, option_action::completion, completion_help);
  entry.value = [](command_line& c) { return &c.shell; };
  entry.value_name = shell_value_name;
  entry.completes = completion_shells();
  return entry;
}

// The order here is the order of the usage and the help. An entry whose help is null is listed
// with the nearest earlier one that has a help, so the four minimums must stay together with
// --min-digits first; an option with its own help put right after --min-digits would take over the
// other three. Their indexes 0 to 3 mean digits, upper case, lower case and symbols, as in
// class_name.
option_table make_program_options() {
  return {
      flag(
          "--no-look-alikes", option_mode::both, [](command_line& c) { return &c.policy.no_look_alikes; },
          no_look_alikes_help),
      flag(
          "--every-class", option_mode::characters, [](command_line& c) { return &c.policy.every_class; },
          every_class_help),
      // Their texts are checked once every option is read (read_command_line).
      minimum(
          "--min-digits", [](command_line& c) { return &c.minimum_texts[0]; }, minimums_help),
      minimum(
          "--min-upper", [](command_line& c) { return &c.minimum_texts[1]; }, nullptr),
      minimum(
          "--min-lower", [](command_line& c) { return &c.minimum_texts[2]; }, nullptr),
      minimum(
          "--min-symbols", [](command_line& c) { return &c.minimum_texts[3]; }, nullptr),
      flag(
          "--strength", option_mode::both, [](command_line& c) { return &c.policy.show_strength; }, strength_help),
      flag(
          "--quiet", option_mode::both, [](command_line& c) { return &c.quiet; }, quiet_help),
      // An empty file name names no file.
      refusing_empty(valued(
          "--output", option_mode::both, [](command_line& c) { return &c.output; }, file_value_name, output_help, {},
          true)),
      flag(
          "--no-digits", option_mode::characters, [](command_line& c) { return &c.pool.no_digits; }, no_digits_help),
      flag(
          "--no-upper", option_mode::characters, [](command_line& c) { return &c.pool.no_upper; }, no_upper_help),
      flag(
          "--no-lower", option_mode::characters, [](command_line& c) { return &c.pool.no_lower; }, no_lower_help),
      valued(
          "--exclude", option_mode::characters, [](command_line& c) { return &c.pool.exclude; }, bytes_value_name,
          exclude_help, {}, false),
      settled_by_two(flag(
          "--all-symbols", option_mode::characters, [](command_line& c) { return &c.pool.all_symbols; },
          all_symbols_help)),
      settled_by_two(not_with(flag(
                                  "--no-symbols", option_mode::characters,
                                  [](command_line& c) { return &c.pool.no_symbols; }, no_symbols_help),
                              {"--all-symbols"})),
      settled_by_two(flag(
          "--words", option_mode::words, [](command_line& c) { return &c.passphrase.words; }, words_help)),
      // An empty name names no list; without the option the list is the user's language's.
      refusing_empty(valued(
          "--word-list", option_mode::words, [](command_line& c) { return &c.passphrase.word_list; }, list_value_name,
          word_list_help, built_in_list_names(), true)),
      valued(
          "--separator", option_mode::words, [](command_line& c) { return &c.passphrase.separator; },
          separator_value_name, separator_help, {}, false),
      not_with(valued(
                   "--separator-from", option_mode::words, [](command_line& c) { return &c.separator_from; },
                   bytes_value_name, separator_from_help, {}, false),
               {"--separator"}),
      flag(
          "--capitalize", option_mode::words, [](command_line& c) { return &c.passphrase.capitalize; },
          capitalize_help),
      // Also read before every other option, wherever it stands (read_command_line).
      valued(
          "--lang", option_mode::both, [](command_line& c) { return &c.language; }, language_value_name, lang_help,
          {"ja", "en"}, false),
      ending("--help", "-h", option_action::help, help_help),
      ending("--version", "-V", option_action::version, version_help),
      completion_entry(),
  };
}

}  // namespace

const std::vector<const char*>& completion_shells() {
  // A static inside the function is built when first needed, so the table can be made from it
  // whatever the order in which source files are initialised.
  static const std::vector<const char*> shells = {"bash", "zsh", "fish", "powershell"};
  return shells;
}

const option_table& program_options() {
  // find_option hands out pointers into the table it is given; those into this one stay valid
  // while the program runs, because it is never rebuilt or changed.
  static const option_table table = make_program_options();
  return table;
}

bool takes_value(const option_entry& entry) {
  return entry.action == option_action::value || entry.action == option_action::completion;
}

const option_entry* find_option(const option_table& table, const std::string& text) {
  for (const option_entry& entry : table) {
    // The whole text must equal the name or the alias, so "--exclude=x" is not found unless the
    // caller cuts it at "=" first. The null test comes before the comparison, because comparing a
    // std::string with a null pointer is undefined.
    if (text == entry.name || (entry.alias != nullptr && text == entry.alias)) return &entry;
  }
  return nullptr;
}

}  // namespace veltrane
