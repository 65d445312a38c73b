/*
 * Feeds read_command_line argument lists laid out as main would receive them and compares the
 * parsed command_line with the row's expectation. One table holds lines that are accepted, the
 * other lines refused for an unknown option. A policy is compared as three letters, so one string
 * covers its three switches.
 */
#include "front/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrane {
namespace {

// `arguments` is a copy, since the program name goes in front and char* needs writable bytes. The
// pointers are taken after the insertion, which may move the strings, and are good until this
// function returns. The closing null pointer is not counted: {"12", "5"} gives a count of 3 and
// four pointers.
command_line read(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "veltrane");
  std::vector<char*> vector;
  for (std::string& argument : arguments) vector.push_back(argument.data());
  vector.push_back(nullptr);
  return read_command_line(static_cast<int>(arguments.size()), vector.data());
}

// The policy as three letters: L no look-alikes, C every class, S strength.
std::string letters(const password_policy& policy) {
  return std::string(policy.no_look_alikes ? "L" : "-") + (policy.every_class ? "C" : "-") +
         (policy.show_strength ? "S" : "-");
}

// --help and --version end the reading: "--bogus" after "-h" is not refused and "12" after it is
// no setting, yet options before it still count ("-CS"). A fourth positional argument such as
// "more" is not kept.
TEST(read_command_line, takes_the_options_before_the_first_positional_argument_only) {
  const struct {
    std::vector<std::string> arguments;
    command_kind kind;
    const char* policy;
    std::vector<std::string> settings;
  } cases[] = {
      {{}, command_kind::passes, "---", {}},
      {{"12", "5", "#", "more"}, command_kind::passes, "---", {"12", "5", "#"}},
      {{"--every-class", "12", "5", ""}, command_kind::passes, "-C-", {"12", "5", ""}},
      {{"--strength", "--no-look-alikes", "--every-class"}, command_kind::passes, "LCS", {}},
      {{"--strength", "--strength", "8"}, command_kind::passes, "--S", {"8"}},
      // After the first positional argument an option is a setting like any other.
      {{"12", "5", "--every-class"}, command_kind::passes, "---", {"12", "5", "--every-class"}},
      {{"12", "--strength"}, command_kind::passes, "---", {"12", "--strength"}},
      // A minus sign before a digit, or alone, begins a number.
      {{"-5", "3", ""}, command_kind::passes, "---", {"-5", "3", ""}},
      {{"-2147483648", "--strength"}, command_kind::passes, "---", {"-2147483648", "--strength"}},
      {{"-", "3"}, command_kind::passes, "---", {"-", "3"}},
      {{"", "--every-class"}, command_kind::passes, "---", {"", "--every-class"}},
      {{"--help"}, command_kind::help, "---", {}},
      {{"-h", "--bogus"}, command_kind::help, "---", {}},
      {{"--every-class", "--strength", "-h", "12"}, command_kind::help, "-CS", {}},
      {{"--version"}, command_kind::version, "---", {}},
      {{"--no-look-alikes", "-V"}, command_kind::version, "L--", {}},
  };
  for (const auto& c : cases) {
    const command_line command = read(c.arguments);
    const std::string shown = testing::PrintToString(c.arguments);
    EXPECT_EQ(command.kind, c.kind) << shown;
    EXPECT_EQ(letters(command.policy), c.policy) << shown;
    EXPECT_EQ(command.settings, c.settings) << shown;
  }
}

// Reading stops at the first unknown option: "--strength", "-x", "--help" names "-x" and gives no
// help. Names must match whole and in their own case, so "--hel" and "-H" are unknown, as is a
// flag with a value.
TEST(read_command_line, names_the_first_option_it_does_not_know) {
  const struct {
    std::vector<std::string> arguments;
    const char* unknown;
  } cases[] = {
      {{"--every-clas", "12", "5", ""}, "--every-clas"},
      {{"--strength=1"}, "--strength=1"},
      {{"--Every-Class"}, "--Every-Class"},
      {{"--strength", "-x", "--help"}, "-x"},
      {{"-H"}, "-H"},
      {{"-v"}, "-v"},
      {{"-help"}, "-help"},
      {{"-Vh"}, "-Vh"},
      {{"--help=x"}, "--help=x"},
      {{"--"}, "--"},
      {{"--hel"}, "--hel"},
  };
  for (const auto& c : cases) {
    const command_line command = read(c.arguments);
    EXPECT_EQ(command.kind, command_kind::unknown_option) << c.unknown;
    EXPECT_EQ(command.unknown_option, c.unknown);
    EXPECT_TRUE(command.settings.empty()) << c.unknown;
  }
}

}  // namespace
}  // namespace veltrane
