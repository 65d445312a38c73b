/*
 * Captures what show_banner and show_version write and checks that both name the same version, so
 * that the two sources of the version cannot drift apart.
 */
#include "front/show_banner.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/show_information.h"
#include "console/text_places.h"
#include "console_capture.h"
#include "front/front_texts.h"

namespace veltrane {
namespace {

using veltrane_test::with_console;

TEST(show_banner, names_the_version_that_show_version_names) {
  const std::string banner = with_console("", [] { show_banner(); });
  const std::string version = with_console("", [] { show_version(); });
  const std::string version_line = version.substr(0, version.find('\n'));
  // The version is what follows the first space: "veltrane 1.0.0" gives "1.0.0". The newline is
  // the one std::endl adds to the banner.
  EXPECT_EQ(with_values(veltrane::banner(), {{"version", version_line.substr(version_line.find(' ') + 1)}}) + "\n",
            banner);
  EXPECT_EQ(version_line.substr(0, 9), "veltrane ");
}

}  // namespace
}  // namespace veltrane
