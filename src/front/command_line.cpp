#include "front/command_line.h"

namespace veltrane {

namespace {

bool is_ascii_letter(char byte) { return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z'); }

// Sets the policy an option names; false for an option that names none.
bool take_policy_option(const std::string& option, password_policy& policy) {
  if (option == "--no-look-alikes") {
    policy.no_look_alikes = true;
  } else if (option == "--every-class") {
    policy.every_class = true;
  } else if (option == "--strength") {
    policy.show_strength = true;
  } else {
    return false;
  }
  return true;
}

bool looks_like_option(const std::string& argument) {
  return argument.size() >= 2 && argument[0] == '-' && (argument[1] == '-' || is_ascii_letter(argument[1]));
}

}  // namespace

command_line read_command_line(int argument_count, char** argument_vector) {
  command_line command;
  int at = 1;
  for (; at < argument_count && looks_like_option(argument_vector[at]); ++at) {
    const std::string option = argument_vector[at];
    if (option == "--help" || option == "-h") {
      command.kind = command_kind::help;
      return command;
    }
    if (option == "--version" || option == "-V") {
      command.kind = command_kind::version;
      return command;
    }
    if (!take_policy_option(option, command.policy)) {
      command.kind = command_kind::unknown_option;
      command.unknown_option = option;
      return command;
    }
  }
  for (; at < argument_count && command.settings.size() < 3; ++at) command.settings.emplace_back(argument_vector[at]);
  return command;
}

}  // namespace veltrane
