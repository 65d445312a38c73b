#pragma once

#include <string>
#include <vector>

namespace veltrane {

// The password policies the options ask for, the same in every pass.
struct password_policy {
  bool no_look_alikes = false;  // --no-look-alikes
  bool every_class = false;     // --every-class
  bool show_strength = false;   // --strength
};

// What the command line asks for: passes, the help, the version, or nothing
// but a message, for an option the program does not know.
enum class command_kind { passes, help, version, unknown_option };

struct command_line {
  command_kind kind = command_kind::passes;
  password_policy policy;
  std::vector<std::string> settings;  // the positional arguments, at most 3
  std::string unknown_option;         // the option that was not understood
};

// Reads the options that come before the first positional argument (an
// option is written "--" and anything, or "-" and a letter; "-5" and "-"
// are positional), then up to three positional arguments; later arguments
// are ignored. `--help` or `-h` and `--version` or `-V` end the reading where
// they stand. The options match whole, byte for byte.
command_line read_command_line(int argument_count, char** argument_vector);

}  // namespace veltrane
