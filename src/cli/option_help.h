#pragma once

#include <string>

#include "cli/option_table.h"

namespace veltrane {

// The usage that follows a refusal: the synopsis of the passwords and the
// options of `table`, or for `mode` words the synopsis of the passphrases and
// the options that go with --words; wrapped at 80 columns, without a line
// end.
std::string usage_text(const option_table& table, option_mode mode = option_mode::characters);
std::string usage_text(option_mode mode = option_mode::characters);

// The description of `entry` (one with a help of its own), its placeholders
// written out from `table` in the chosen language: <other-mode> the options
// of the modes its mode clashes with, <not-with> those it cannot go with,
// naming for a clashing mode the option that chooses it, each as
// alternatives ("A, B or C", an option whose help others share by the name
// of their family, after the others); <shells> the shells of --completion;
// <lists> the built-in word lists, a line each with its description;
// <language-choice> how the platform chooses the texts' language. A list
// of names continues the line it stands in and wraps within 57 columns, as
// the English prose of the help does.
std::string option_description(const option_table& table, const option_entry& entry);

// What `--help` writes: the texts around the options' lines, one entry of
// `table` after another; without a line end.
std::string help_text(const option_table& table);
std::string help_text();

}  // namespace veltrane
