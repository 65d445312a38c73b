#include "front/command_line.h"

#include <cstddef>

#include "policy/look_alikes.h"

namespace veltrane {

namespace {

bool is_ascii_letter(char byte) { return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'); }

// The options that take a value after "=".
constexpr const char* valued_options[] = {"--output",     "--exclude",    "--word-list",  "--separator",
                                           "--min-digits", "--min-upper",  "--min-lower",  "--min-symbols",
                                           "--separator-from"};
// Where the minimums begin among them, in the order of their classes' places.
constexpr std::size_t first_minimum = 4;
constexpr std::size_t separator_from = 8;
constexpr std::size_t valued_count = sizeof valued_options / sizeof valued_options[0];

bool is_help_or_version(const std::string& option) {
  return option == "--help" || option == "-h" || option == "--version" || option == "-V";
}

// Sets what a flag names; false for a text that names no flag of a pass.
bool take_flag(const std::string& option, command_line& command) {
  struct entry {
    const char* name;
    bool* flag;
  };
  const entry entries[] = {
      {"--no-look-alikes", &command.policy.no_look_alikes}, {"--every-class", &command.policy.every_class},
      {"--strength", &command.policy.show_strength},        {"--quiet", &command.quiet},
      {"--no-digits", &command.pool.no_digits},             {"--no-upper", &command.pool.no_upper},
      {"--no-lower", &command.pool.no_lower},               {"--all-symbols", &command.pool.all_symbols},
      {"--words", &command.passphrase.words},               {"--capitalize", &command.passphrase.capitalize},
  };
  for (const entry& e : entries) {
    if (option == e.name) {
      *e.flag = true;
      return true;
    }
  }
  return false;
}

// The value of "--name=value" when `option` is written so.
bool value_of(const std::string& option, const std::string& name, std::string& value) {
  if (option.compare(0, name.size() + 1, name + "=") != 0) return false;
  value = option.substr(name.size() + 1);
  return true;
}

// Where each valued option of the command line keeps its value; the
// minimums and the separator characters keep their texts in `texts` until
// they are checked.
std::string* valued_slot(std::size_t option, command_line& command, std::string (&texts)[valued_count]) {
  switch (option) {
    case 0: return &command.output;
    case 1: return &command.pool.exclude;
    case 2: return &command.passphrase.word_list;
    case 3: return &command.passphrase.separator;
    default: return &texts[option];
  }
}

// A minimum: a number of 0 to 100 in decimal digits alone; -1 for any other text.
std::int32_t minimum_of(const std::string& text) {
  std::int32_t value = 0;
  if (text.empty()) return -1;
  for (char digit : text) {
    if (digit < '0' || digit > '9') return -1;
    value = value * 10 + (digit - '0');
    if (value > 100) return -1;
  }
  return value;
}

// The characters of --separator-from: each byte once, at its first place,
// without the look-alikes when asked.
std::string separator_characters_of(const std::string& text, bool no_look_alikes) {
  std::string distinct;
  for (char byte : text) {
    if (distinct.find(byte) == std::string::npos) distinct.push_back(byte);
  }
  return no_look_alikes ? without_look_alikes(distinct) : distinct;
}

bool looks_like_option(const std::string& argument) {
  return argument.size() >= 2 && argument[0] == '-' && (argument[1] == '-' || is_ascii_letter(argument[1]));
}

void refuse(command_line& command, refusal why, const std::string& option, const std::string& argument = "") {
  command.kind = command_kind::refused;
  command.refused = why;
  command.refused_option = option;
  command.refused_argument = argument;
}

// Takes the minimums and the separator characters from their texts.
void check_values(command_line& command, const bool (&given)[valued_count],
                  const std::string (&texts)[valued_count]) {
  for (std::size_t k = first_minimum; k < first_minimum + 4; ++k) {
    if (!given[k]) continue;
    const std::int32_t minimum = minimum_of(texts[k]);
    if (minimum < 0) return refuse(command, refusal::not_a_minimum, valued_options[k], texts[k]);
    command.policy.minimums[k - first_minimum] = minimum;
  }
  if (!given[separator_from]) return;
  for (char byte : texts[separator_from]) {
    if (byte < ' ' || byte > '~') {
      return refuse(command, refusal::separator_character, valued_options[separator_from], std::string(1, byte));
    }
  }
  command.passphrase.separator_characters =
      separator_characters_of(texts[separator_from], command.policy.no_look_alikes);
  if (command.passphrase.separator_characters.empty()) {
    refuse(command, refusal::no_separator_characters, valued_options[separator_from]);
  }
}

// The options that are given and make no sense together.
void check_combinations(command_line& command, const bool (&given)[valued_count]) {
  const passphrase_options& passphrase = command.passphrase;
  if (!passphrase.words) {
    const char* lone = given[2] ? "--word-list" : given[3] ? "--separator"
                                                : given[separator_from] ? "--separator-from"
                                                : passphrase.capitalize ? "--capitalize" : nullptr;
    if (lone != nullptr) refuse(command, refusal::needs_words, lone);
    return;
  }
  if (given[3] && given[separator_from]) return refuse(command, refusal::two_separators, "--separator-from");
  const struct {
    bool given;
    const char* name;
  } characters_only[] = {
      {command.policy.every_class, "--every-class"}, {command.pool.no_digits, "--no-digits"},
      {command.pool.no_upper, "--no-upper"},         {command.pool.no_lower, "--no-lower"},
      {given[1], "--exclude"},
      {command.pool.all_symbols, "--all-symbols"},
      {given[first_minimum], "--min-digits"},        {given[first_minimum + 1], "--min-upper"},
      {given[first_minimum + 2], "--min-lower"},     {given[first_minimum + 3], "--min-symbols"},
  };
  for (const auto& option : characters_only) {
    if (option.given) {
      refuse(command, refusal::not_with_words, option.name);
      return;
    }
  }
}

}  // namespace

bool names_known_option(const std::string& text) {
  if (!looks_like_option(text)) return false;
  command_line scratch;
  if (is_help_or_version(text) || take_flag(text, scratch)) return true;
  std::string value;
  for (const char* name : valued_options) {
    if (text == name || value_of(text, name, value)) return true;
  }
  return false;
}

command_line read_command_line(int argument_count, char** argument_vector) {
  command_line command;
  bool given[valued_count] = {};  // which valued options were written
  std::string texts[valued_count];
  int at = 1;
  for (; at < argument_count && looks_like_option(argument_vector[at]); ++at) {
    const std::string option = argument_vector[at];
    if (is_help_or_version(option)) {
      command.kind = option == "--help" || option == "-h" ? command_kind::help : command_kind::version;
      return command;
    }
    if (take_flag(option, command)) continue;
    bool valued = false;
    for (std::size_t k = 0; k < valued_count && !valued; ++k) {
      const std::string name = valued_options[k];
      std::string* const slot = valued_slot(k, command, texts);
      if (value_of(option, name, *slot)) {
        valued = given[k] = true;
      } else if (option == name) {
        // Only the file of --output may come as the next argument.
        if (name != "--output" || at + 1 >= argument_count) {
          refuse(command, refusal::missing_value, name);
          return command;
        }
        *slot = argument_vector[++at];
        valued = given[k] = true;
      }
    }
    if (!valued) {
      command.kind = command_kind::unknown_option;
      command.unknown_option = option;
      return command;
    }
  }
  if (given[0] && command.output.empty()) {
    refuse(command, refusal::missing_value, "--output");
    return command;
  }
  check_combinations(command, given);
  if (command.kind != command_kind::passes) return command;
  check_values(command, given, texts);
  if (command.kind != command_kind::passes) return command;
  const bool two_at_most = command.passphrase.words || command.pool.all_symbols;
  for (; at < argument_count; ++at) {
    if (command.settings.size() < 3) {
      command.settings.emplace_back(argument_vector[at]);
    } else {
      command.ignored.emplace_back(argument_vector[at]);
    }
  }
  if (two_at_most && command.settings.size() >= 3) {
    refuse(command, refusal::third_argument, command.passphrase.words ? "--words" : "--all-symbols");
    command.refused_argument = command.settings[2];
  }
  return command;
}

}  // namespace veltrane
