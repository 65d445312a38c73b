/*
 * Runs the functions that show the help and the version under with_console, then checks what they
 * wrote and that they left the input alone.
 */
#include "cli/show_information.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/cli_texts.h"
#include "cli/option_help.h"
#include "console_capture.h"

namespace veltrane {
namespace {

using veltrane_test::with_console;

TEST(show_version, writes_the_project_version_and_the_licence_line) {
  const std::string shown = with_console("", [] { show_version(); });
  EXPECT_EQ(shown, std::string("veltrane ") + VELTRANE_PROJECT_VERSION + "\n" + licence_line() + "\n");
}

TEST(show_help, writes_the_help_text_as_lines) {
  const std::string shown = with_console("", [] { show_help(); });
  EXPECT_EQ(shown, help_text() + "\n");
  // The pieces that begin with a newline match only at the start of a line, so a 0 elsewhere in
  // the help does not count.
  for (const std::string piece :
       {"veltrane [", "--help, -h", "--version, -V", "D N B Y", "\" % & \\", "\n  0  ", "\n  1  ", "\n  2  "}) {
    EXPECT_NE(shown.find(piece), std::string::npos) << piece;
  }
}

TEST(show_information, reads_no_input) {
  std::string rest;
  with_console(
      "12 5 0 0\n",
      [] {
        show_help();
        show_version();
      },
      &rest);
  // The whole line must be left over, so neither call may take even one character.
  EXPECT_EQ(rest, "12 5 0 0\n");
}

}  // namespace
}  // namespace veltrane
