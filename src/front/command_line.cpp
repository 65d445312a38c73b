#include "front/command_line.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "front/option_table.h"
#include "front/platform_help.h"
#include "policy/look_alikes.h"

namespace veltrane {

namespace {

bool is_ascii_letter(char byte) { return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'); }

bool looks_like_option(const std::string& argument) {
  return argument.size() >= 2 && argument[0] == '-' && (argument[1] == '-' || is_ascii_letter(argument[1]));
}

// The entry of an option written "--name=value", with the value; nullptr
// when the text before "=" names no option that takes a value.
const option_entry* valued_with_sign(const option_table& table, const std::string& text, std::string& value) {
  const std::size_t sign = text.find('=');
  if (sign == std::string::npos) return nullptr;
  const option_entry* entry = find_option(table, text.substr(0, sign));
  if (entry == nullptr || !takes_value(*entry)) return nullptr;
  value = text.substr(sign + 1);
  return entry;
}

void refuse(command_line& command, refusal why, const std::string& option, const std::string& argument = "") {
  command.kind = command_kind::refused;
  command.refused = why;
  command.refused_option = option;
  command.refused_argument = argument;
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

bool was_given(const std::vector<const option_entry*>& given, const char* name) {
  return std::any_of(given.begin(), given.end(),
                     [name](const option_entry* entry) { return std::strcmp(entry->name, name) == 0; });
}

// The options that are given and make no sense together, looked for in the
// order of the table: one of the other mode than --words chooses, then two
// that refuse each other.
void check_combinations(command_line& command, const option_table& table,
                        const std::vector<const option_entry*>& given) {
  const option_mode refused_mode = command.passphrase.words ? option_mode::characters : option_mode::words;
  for (const option_entry& entry : table) {
    if (entry.mode == refused_mode && was_given(given, entry.name)) {
      refuse(command, command.passphrase.words ? refusal::not_with_words : refusal::needs_words, entry.name);
      return;
    }
  }
  for (const option_entry& entry : table) {
    if (!was_given(given, entry.name)) continue;
    for (const char* other : entry.not_with) {
      if (was_given(given, other)) {
        refuse(command, refusal::not_together, entry.name);
        command.refused_with = other;
        return;
      }
    }
  }
}

// An empty value that its option refuses, checked once every option is read.
bool refuse_empty_values(command_line& command, const option_table& table,
                         const std::vector<const option_entry*>& given) {
  for (const option_entry& entry : table) {
    if (entry.refuses_empty && was_given(given, entry.name) && entry.value(command)->empty()) {
      refuse(command, refusal::missing_value, entry.name);
      return true;
    }
  }
  return false;
}

// Takes the minimums and the separator characters from their texts.
void check_values(command_line& command, const std::vector<const option_entry*>& given) {
  constexpr const char* minimums[] = {"--min-digits", "--min-upper", "--min-lower", "--min-symbols"};
  for (std::size_t place = 0; place < 4; ++place) {
    if (!was_given(given, minimums[place])) continue;
    const std::int32_t minimum = minimum_of(command.minimum_texts[place]);
    if (minimum < 0) return refuse(command, refusal::not_a_minimum, minimums[place], command.minimum_texts[place]);
    command.policy.minimums[place] = minimum;
  }
  if (!was_given(given, "--separator-from")) return;
  for (char byte : command.separator_from) {
    if (byte < ' ' || byte > '~') {
      return refuse(command, refusal::separator_character, "--separator-from", std::string(1, byte));
    }
  }
  command.passphrase.separator_characters =
      separator_characters_of(command.separator_from, command.policy.no_look_alikes);
  if (command.passphrase.separator_characters.empty()) {
    refuse(command, refusal::no_separator_characters, "--separator-from");
  }
}

// Ends the reading with the script of the shell asked for, or its refusal.
void ask_for_completion(command_line& command, const std::string& shell) {
  const std::vector<const char*>& shells = completion_shells();
  if (std::find_if(shells.begin(), shells.end(), [&](const char* known) { return shell == known; }) == shells.end()) {
    refuse(command, refusal::unknown_shell, shell);
    return;
  }
  command.kind = command_kind::completion;
  command.shell = shell;
}

// The positional arguments from `at` on: the first three kept, then the ignored ones.
void take_positional(command_line& command, const option_table& table, const std::vector<const option_entry*>& given,
                     int at, int argument_count, char** argument_vector) {
  for (const option_entry& entry : table) {
    if (entry.two_arguments && was_given(given, entry.name)) {
      command.two_arguments_option = entry.name;
      break;
    }
  }
  for (; at < argument_count; ++at) {
    if (command.positional.size() < 3) {
      command.positional.emplace_back(argument_vector[at]);
    } else {
      command.ignored.emplace_back(argument_vector[at]);
    }
  }
  if (command.two_arguments_option != nullptr && command.positional.size() >= 3) {
    refuse(command, refusal::third_argument, command.two_arguments_option);
    command.refused_argument = command.positional[2];
  }
}

// The value of the last `--lang` among the options, wherever it stands
// (also after `--help`, `--version` or a first `/?` on Windows); empty when
// there is none.
std::optional<std::string> language_option(int argument_count, char** argument_vector, const option_table& table) {
  std::optional<std::string> language;
  const int first = argument_count > 1 && is_platform_help_request(argument_vector[1]) ? 2 : 1;
  for (int at = first; at < argument_count && looks_like_option(argument_vector[at]); ++at) {
    const std::string option = argument_vector[at];
    std::string value;
    const option_entry* entry = find_option(table, option);
    if (entry != nullptr && takes_value(*entry)) {
      if (at + 1 >= argument_count) break;
      value = argument_vector[++at];  // its value, whatever it looks like
    } else if (entry == nullptr) {
      entry = valued_with_sign(table, option, value);
    }
    if (entry != nullptr && std::strcmp(entry->name, "--lang") == 0) language = value;
  }
  return language;
}

}  // namespace

bool names_known_option(const std::string& text) {
  if (!looks_like_option(text)) return false;
  std::string value;
  return find_option(program_options(), text) != nullptr || valued_with_sign(program_options(), text, value);
}

command_line read_command_line(int argument_count, char** argument_vector, const option_table& table) {
  command_line command;
  const std::optional<std::string> language = language_option(argument_count, argument_vector, table);
  if (language && *language != "ja" && *language != "en") {
    refuse(command, refusal::bad_language, "--lang", *language);
    return command;
  }
  if (language) command.language = *language;
  if (argument_count > 1 && is_platform_help_request(argument_vector[1])) {
    command.kind = command_kind::help;
    return command;
  }
  std::vector<const option_entry*> given;  // the options read, in the order written
  int at = 1;
  for (; at < argument_count && looks_like_option(argument_vector[at]); ++at) {
    const std::string option = argument_vector[at];
    std::string value;
    const option_entry* entry = find_option(table, option);
    if (entry != nullptr && takes_value(*entry)) {
      if (at + 1 >= argument_count) {
        refuse(command, refusal::missing_value, entry->name);
        return command;
      }
      value = argument_vector[++at];
    } else if (entry == nullptr) {
      entry = valued_with_sign(table, option, value);
    }
    if (entry == nullptr) {
      command.kind = command_kind::unknown_option;
      command.unknown_option = option;
      return command;
    }
    switch (entry->action) {
      case option_action::help:
        command.kind = command_kind::help;
        return command;
      case option_action::version:
        command.kind = command_kind::version;
        return command;
      case option_action::completion:
        ask_for_completion(command, value);
        return command;
      case option_action::flag:
        *entry->flag(command) = true;
        break;
      case option_action::value:
        // The language is the last `--lang`'s, taken before wherever it
        // stands, also after where the reading stops.
        if (entry->value(command) != &command.language) *entry->value(command) = value;
        break;
    }
    given.push_back(entry);
  }
  if (refuse_empty_values(command, table, given)) return command;
  check_combinations(command, table, given);
  if (command.kind != command_kind::passes) return command;
  check_values(command, given);
  if (command.kind != command_kind::passes) return command;
  take_positional(command, table, given, at, argument_count, argument_vector);
  return command;
}

command_line read_command_line(int argument_count, char** argument_vector) {
  return read_command_line(argument_count, argument_vector, program_options());
}

}  // namespace veltrane
