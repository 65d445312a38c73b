#include "cli/command_line.h"

#include <algorithm>
#include <cstring>

#include "cli/completion_script.h"
#include "cli/option_table.h"
#include "cli/platform_help.h"
#include "clipboard/clipboard.h"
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

// The option written at `at`, its value the next argument when it is written
// without one; `at` is left at the last argument it takes.
typed_option typed_option_at(int& at, int argument_count, char** argument_vector, const option_table& table) {
  typed_option option;
  option.argument = argument_vector[at];
  option.entry = find_option(table, option.argument);
  std::string value;
  if (option.entry != nullptr && takes_value(*option.entry)) {
    if (at + 1 < argument_count) option.value = argument_vector[++at];  // whatever it looks like
  } else if (option.entry == nullptr) {
    option.entry = valued_with_sign(table, option.argument, value);
    if (option.entry != nullptr) option.value = value;
  }
  return option;
}

// Whether the reading of the options ends after this one.
bool ends_the_reading(const typed_option& option) {
  return option.entry == nullptr || (takes_value(*option.entry) && !option.value) ||
         option.entry->action == option_action::help || option.entry->action == option_action::version ||
         option.entry->action == option_action::completion;
}

// The value of the last `--lang` among the options, wherever it stands;
// none when there is none.
std::optional<std::string> language_option(int argument_count, char** argument_vector, const option_table& table) {
  std::optional<std::string> language;
  for (int at = 1;
       at < argument_count && (looks_like_option(argument_vector[at]) || is_platform_help_request(argument_vector[at]));
       ++at) {
    if (is_platform_help_request(argument_vector[at])) continue;
    const typed_option option = typed_option_at(at, argument_count, argument_vector, table);
    if (option.entry != nullptr && std::strcmp(option.entry->name, "--lang") == 0 && option.value) {
      language = option.value;
    }
  }
  return language;
}

void refuse(command_line& command, refusal why, const std::string& option, const std::string& argument = "") {
  command.kind = command_kind::refused;
  command.refused = why;
  command.refused_option = option;
  command.refused_argument = argument;
}

// The last value typed for `entry`; nullptr when it was not given.
const std::string* last_value(const typed_command_line& typed, const option_entry& entry) {
  for (auto option = typed.options.rbegin(); option != typed.options.rend(); ++option) {
    if (option->entry == &entry) return option->value ? &*option->value : nullptr;
  }
  return nullptr;
}

bool was_given(const typed_command_line& typed, const option_entry& entry) {
  return std::any_of(typed.options.begin(), typed.options.end(),
                     [&](const typed_option& option) { return option.entry == &entry; });
}

bool was_given(const typed_command_line& typed, const option_table& table, const char* name) {
  const option_entry* entry = find_option(table, name);
  return entry != nullptr && was_given(typed, *entry);
}

// Sets the field of each option given that sets one as typed: a flag, or a
// value kept as it is.
void set_fields(command_line& command, const typed_command_line& typed) {
  for (const typed_option& option : typed.options) {
    if (option.entry == nullptr) continue;
    if (option.entry->action == option_action::flag) *option.entry->flag(command) = true;
    // The language is the last `--lang`'s, wherever it stands, also after
    // where the reading stopped (typed.language).
    if (option.entry->action == option_action::text && option.value &&
        option.entry->value(command) != &command.language) {
      *option.entry->value(command) = *option.value;
    }
  }
}

// What the option the reading ended at asks for: the help, the version, a
// completion script, or the refusal of an unknown option or of a missing
// value. False when the reading did not end at one.
bool take_the_ending(command_line& command, const typed_command_line& typed) {
  if (typed.options.empty() || !ends_the_reading(typed.options.back())) return false;
  const typed_option& last = typed.options.back();
  if (last.entry == nullptr) {
    command.kind = command_kind::unknown_option;
    command.unknown_option = last.argument;
  } else if (takes_value(*last.entry) && !last.value) {
    refuse(command, refusal::missing_value, last.entry->name);
  } else if (last.entry->action == option_action::help) {
    command.kind = command_kind::help;
  } else if (last.entry->action == option_action::version) {
    command.kind = command_kind::version;
  } else {
    const std::vector<std::string>& shells = completion_shells();
    if (std::find(shells.begin(), shells.end(), *last.value) == shells.end()) {
      refuse(command, refusal::unknown_shell, *last.value);
    } else {
      command.kind = command_kind::completion;
      *last.entry->value(command) = *last.value;
    }
  }
  return true;
}

// An empty value that its option refuses.
void refuse_empty_values(command_line& command, const typed_command_line& typed, const option_table& table) {
  for (const option_entry& entry : table) {
    const std::string* value = last_value(typed, entry);
    if (entry.refuses_empty && value != nullptr && value->empty())
      return refuse(command, refusal::missing_value, entry.name);
  }
}

// The mode of the run: that of an option given that chooses its mode, else
// characters.
option_mode chosen_mode(const typed_command_line& typed, const option_table& table) {
  for (const option_entry& entry : table) {
    if (entry.chooses_mode && was_given(typed, entry)) return entry.mode;
  }
  return option_mode::characters;
}

// The options that are given and make no sense together: one of a mode that
// clashes with the run's, then two that refuse each other.
void check_combinations(command_line& command, const typed_command_line& typed, const option_table& table) {
  const option_mode mode = chosen_mode(typed, table);
  for (const option_entry& entry : table) {
    if (modes_clash(entry.mode, mode) && was_given(typed, entry)) {
      return refuse(command, entry.mode == option_mode::words ? refusal::needs_words : refusal::not_with_words,
                    entry.name);
    }
  }
  for (const option_entry& entry : table) {
    if (!was_given(typed, entry)) continue;
    for (const char* other : entry.not_with) {
      if (was_given(typed, table, other)) {
        refuse(command, refusal::not_together, entry.name);
        command.refused_with = other;
        return;
      }
    }
  }
  for (const option_entry& entry : table) {
    if (entry.needs != nullptr && was_given(typed, entry) && !was_given(typed, table, entry.needs)) {
      refuse(command, refusal::needs_option, entry.name);
      command.refused_with = entry.needs;
      return;
    }
  }
}

// A number of 0 to `most` in decimal digits alone; -1 for any other text.
std::int32_t number_of(const std::string& text, std::int32_t most) {
  std::int32_t value = 0;
  if (text.empty()) return -1;
  for (char digit : text) {
    if (digit < '0' || digit > '9') return -1;
    value = value * 10 + (digit - '0');
    if (value > most) return -1;
  }
  return value;
}

// The separator characters of a text: each byte once, at its first place,
// without the look-alikes when asked.
std::string separator_characters_of(const std::string& text, bool no_look_alikes) {
  std::string distinct;
  for (char byte : text) {
    if (distinct.find(byte) == std::string::npos) distinct.push_back(byte);
  }
  return no_look_alikes ? without_look_alikes(distinct) : distinct;
}

// Sets the fields of the values that are checked: each minimum at the place
// of its class, the separator characters, the seconds.
void check_values(command_line& command, const typed_command_line& typed, const option_table& table) {
  std::size_t place = 0;
  for (const option_entry& entry : table) {
    if (entry.action != option_action::minimum) continue;
    const std::string* text = last_value(typed, entry);
    if (text != nullptr) {
      const std::int32_t minimum = number_of(*text, 100);
      if (minimum < 0) return refuse(command, refusal::not_a_minimum, entry.name, *text);
      command.policy.minimums[place] = minimum;
    }
    ++place;
  }
  for (const option_entry& entry : table) {
    const std::string* text = last_value(typed, entry);
    if (entry.action != option_action::separator_characters || text == nullptr) continue;
    for (char byte : *text) {
      if (byte < ' ' || byte > '~')
        return refuse(command, refusal::separator_character, entry.name, std::string(1, byte));
    }
    *entry.value(command) = separator_characters_of(*text, command.policy.no_look_alikes);
    if (entry.value(command)->empty()) return refuse(command, refusal::no_separator_characters, entry.name);
  }
  for (const option_entry& entry : table) {
    const std::string* text = last_value(typed, entry);
    if (entry.action != option_action::seconds || text == nullptr) continue;
    const std::int32_t seconds = number_of(*text, longest_clear_after);
    if (seconds < 0) return refuse(command, refusal::not_seconds, entry.name, *text);
    *entry.number(command) = seconds;
  }
}

// The positional arguments: the first three kept, then the ignored ones.
void take_positional(command_line& command, const typed_command_line& typed, const option_table& table) {
  for (const option_entry& entry : table) {
    if (entry.two_arguments && was_given(typed, entry)) {
      command.two_arguments_option = entry.name;
      break;
    }
  }
  for (const std::string& argument : typed.arguments) {
    (command.positional.size() < 3 ? command.positional : command.ignored).push_back(argument);
  }
  if (command.two_arguments_option != nullptr && command.positional.size() >= 3) {
    refuse(command, refusal::third_argument, command.two_arguments_option);
    command.refused_argument = command.positional[2];
  }
}

}  // namespace

bool names_known_option(const std::string& text) {
  if (!looks_like_option(text)) return false;
  std::string value;
  return find_option(program_options(), text) != nullptr || valued_with_sign(program_options(), text, value);
}

typed_command_line typed_command_line_of(int argument_count, char** argument_vector, const option_table& table) {
  typed_command_line typed;
  typed.language = language_option(argument_count, argument_vector, table);
  int at = 1;
  for (;
       at < argument_count && (looks_like_option(argument_vector[at]) || is_platform_help_request(argument_vector[at]));
       ++at) {
    // The help asked for the platform's way ends the reading as --help does.
    if (is_platform_help_request(argument_vector[at])) {
      typed.platform_help = true;
      return typed;
    }
    typed.options.push_back(typed_option_at(at, argument_count, argument_vector, table));
    if (ends_the_reading(typed.options.back())) return typed;
  }
  typed.arguments.assign(argument_vector + at, argument_vector + argument_count);
  return typed;
}

command_line checked_command_line(const typed_command_line& typed, const option_table& table) {
  command_line command;
  if (typed.language && *typed.language != "ja" && *typed.language != "en") {
    refuse(command, refusal::bad_language, "--lang", *typed.language);
    return command;
  }
  if (typed.language) command.language = *typed.language;
  if (typed.platform_help) {
    command.kind = command_kind::help;
    return command;
  }
  set_fields(command, typed);
  if (take_the_ending(command, typed)) return command;
  for (void (*check)(command_line&, const typed_command_line&, const option_table&) :
       {refuse_empty_values, check_combinations, check_values, take_positional}) {
    check(command, typed, table);
    if (command.kind != command_kind::passes) break;
  }
  return command;
}

command_line read_command_line(int argument_count, char** argument_vector, const option_table& table) {
  return checked_command_line(typed_command_line_of(argument_count, argument_vector, table), table);
}

command_line read_command_line(int argument_count, char** argument_vector) {
  return read_command_line(argument_count, argument_vector, program_options());
}

}  // namespace veltrane
