#include "front/show_banner.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/show_information.h"
#include "console_capture.h"
#include "front/front_texts.h"

namespace veltrane {
namespace {

using veltrane_test::with_console;

TEST(show_banner, names_the_version_that_show_version_names) {
  const std::string banner = with_console("", [] { show_banner(); });
  const std::string version = with_console("", [] { show_version(); });
  const std::string banner_version =
      banner.substr(std::string(banner_head()).size(),
                    banner.size() - std::string(banner_head()).size() - std::string(banner_tail()).size() - 1);
  EXPECT_EQ(version.substr(0, version.find('\n')), "veltrane " + banner_version);
}

}  // namespace
}  // namespace veltrane
