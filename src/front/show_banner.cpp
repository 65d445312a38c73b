/*
 * Writes the banner line, its version cut out of a longer identifier.
 */
#include "front/show_banner.h"

#include <iostream>
#include <string>

#include "front/front_texts.h"

namespace veltrane {

void show_banner() {
  std::string version = version_identifier();
  version.erase(0, 3);
  // Leaves characters 3 to 7 of the identifier; erase throws std::out_of_range if it has fewer
  // than eight.
  version.erase(5);
  std::cout << banner_head() << version << banner_tail() << std::endl;
}

void show_banner_unless_quiet(bool quiet) {
  if (!quiet) show_banner();
}

}  // namespace veltrane
