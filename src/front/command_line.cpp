#include "front/command_line.h"

#include <cstddef>
#include <optional>

#include "front/platform_help.h"

namespace veltrane {

namespace {

bool is_ascii_letter(char byte) { return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'); }

// The options that take a value after "=".
constexpr const char* valued_options[] = {"--output", "--exclude", "--word-list", "--separator", "--lang"};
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
      {"--no-symbols", &command.pool.no_symbols},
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

// Where each valued option of the command line keeps its value.
std::string* valued_slot(const std::string& name, command_line& command) {
  if (name == "--output") return &command.output;
  if (name == "--exclude") return &command.pool.exclude;
  if (name == "--word-list") return &command.passphrase.word_list;
  if (name == "--lang") return &command.language;
  return &command.passphrase.separator;
}

bool looks_like_option(const std::string& argument) {
  return argument.size() >= 2 && argument[0] == '-' && (argument[1] == '-' || is_ascii_letter(argument[1]));
}

void refuse(command_line& command, refusal why, const std::string& option) {
  command.kind = command_kind::refused;
  command.refused = why;
  command.refused_option = option;
}

// The value of the last `--lang=` among the options, wherever it stands
// (also after `--help`, `--version` or a first `/?` on Windows); nothing when
// there is none.
std::optional<std::string> language_option(int argument_count, char** argument_vector) {
  std::optional<std::string> language;
  std::string value;
  const int first = argument_count > 1 && is_platform_help_request(argument_vector[1]) ? 2 : 1;
  for (int at = first; at < argument_count && looks_like_option(argument_vector[at]); ++at) {
    const std::string option = argument_vector[at];
    if (value_of(option, "--lang", value)) language = value;
    if (option == "--output") ++at;  // its value, whatever it looks like
  }
  return language;
}

// The options that are given and make no sense together.
void check_combinations(command_line& command, const bool (&given)[valued_count]) {
  const passphrase_options& passphrase = command.passphrase;
  if (command.pool.no_symbols && command.pool.all_symbols) {
    refuse(command, refusal::not_together, "--no-symbols");
    command.refused_argument = "--all-symbols";
    return;
  }
  if (!passphrase.words) {
    const char* lone = given[2] ? "--word-list" : given[3] ? "--separator"
                                                : passphrase.capitalize ? "--capitalize" : nullptr;
    if (lone != nullptr) refuse(command, refusal::needs_words, lone);
    return;
  }
  const struct {
    bool given;
    const char* name;
  } characters_only[] = {
      {command.policy.every_class, "--every-class"}, {command.pool.no_digits, "--no-digits"},
      {command.pool.no_upper, "--no-upper"},         {command.pool.no_lower, "--no-lower"},
      {given[1], "--exclude"},
      {command.pool.all_symbols, "--all-symbols"},   {command.pool.no_symbols, "--no-symbols"},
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
  const std::optional<std::string> language = language_option(argument_count, argument_vector);
  if (language) {
    command.language = *language;
    if (*language != "ja" && *language != "en") {
      command.language.clear();
      refuse(command, refusal::bad_language, "--lang");
      command.refused_argument = *language;
      return command;
    }
  }
  if (argument_count > 1 && is_platform_help_request(argument_vector[1])) {
    command.kind = command_kind::help;
    return command;
  }
  bool given[valued_count] = {};  // which valued options were written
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
      std::string* const slot = valued_slot(name, command);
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
  const bool two_at_most = command.passphrase.words || command.pool.all_symbols || command.pool.no_symbols;
  for (; at < argument_count; ++at) {
    if (command.settings.size() < 3) {
      command.settings.emplace_back(argument_vector[at]);
    } else {
      command.ignored.emplace_back(argument_vector[at]);
    }
  }
  if (two_at_most && command.settings.size() >= 3) {
    refuse(command, refusal::third_argument,
           command.passphrase.words ? "--words" : command.pool.all_symbols ? "--all-symbols" : "--no-symbols");
    command.refused_argument = command.settings[2];
  }
  return command;
}

}  // namespace veltrane
