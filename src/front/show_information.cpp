#include "front/show_information.h"

#include <iostream>

#include "front/front_texts.h"
#include "front/platform_help.h"

// The build defines the project's version for this file.
#ifndef VELTRANE_VERSION
#error "VELTRANE_VERSION is not defined"
#endif

namespace veltrane {

void show_help() {
  std::cout << help_text() << platform_help_examples() << help_word_examples() << help_statuses() << std::endl;
}

void show_version() { std::cout << "veltrane " << VELTRANE_VERSION << '\n' << licence_line() << std::endl; }

}  // namespace veltrane
