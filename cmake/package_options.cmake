# Read by cpack before each generator packs (CPACK_PROJECT_CONFIG_FILE): the
# time stamps (package_date.cmake), and what differs between the generators.
include("${CPACK_VELTRANE_SOURCE_DIR}/cmake/package_date.cmake")
# The ZIP holds one folder named after the package; the installer puts the
# files at the top of its installation folder.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
# A ZIP member's DOS time stamp is a local time: that of UTC, whatever the
# packer's time zone.
set(ENV{TZ} UTC)
