#pragma once

#include <string>

namespace veltrane {

// What the first command-line argument asks for: the help text, the version,
// or, for any other text, the length of a run of passes.
enum class first_argument_kind { setting, help, version };

// `--help` and `-h` ask for the help, `--version` and `-V` for the version;
// the whole argument must match, byte for byte.
first_argument_kind kind_of_first_argument(std::string text);

}  // namespace veltrane
