#include "cli/show_information.h"

#include <iostream>

#include "cli/cli_texts.h"
#include "cli/completion_script.h"
#include "cli/option_help.h"

// The build defines the project's version for this file.
#ifndef VELTRANE_VERSION
#error "VELTRANE_VERSION is not defined"
#endif

namespace veltrane {

void show_help() { std::cout << help_text() << std::endl; }

void show_completion(const std::string& shell) {
  std::cout << completion_script(shell, program_options()) << std::flush;
}

void show_version() { std::cout << "veltrane " << VELTRANE_VERSION << '\n' << licence_line() << std::endl; }

}  // namespace veltrane
