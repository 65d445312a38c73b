/*
 * Writes the banner line, with the version cut out of version_identifier(), unless the caller asks
 * for quiet.
 */
#include "front/show_banner.h"

#include <iostream>
#include <string>

#include "console/text_places.h"
#include "front/front_texts.h"

namespace veltrane {

void show_banner() {
  std::string version = version_identifier();
  version.erase(0, 3);
  // Keeps characters four to eight of the identifier; with fewer than eight, this erase throws
  // std::out_of_range.
  version.erase(5);
  std::cout << with_values(banner(), {{"version", version}}) << std::endl;
}

void show_banner_unless_quiet(bool quiet) {
  if (!quiet) show_banner();
}

}  // namespace veltrane
