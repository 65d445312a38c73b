# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE). The time stamps
# in the package, of its archive members and of every file, are those of
# SOURCE_DATE_EPOCH: the caller's when it sets one, else the date of the last
# commit of the source tree, else, in a tree with no git history of its own (a
# source tarball), the date of the newest entry of debian/changelog,
# as Debian's own tools take it. The same sources give the same package.

include("${CMAKE_CURRENT_LIST_DIR}/source_dates.cmake")

if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  veltrane_commit_seconds("${CPACK_VELTRANE_SOURCE_DIR}" package_date)
  if(package_date STREQUAL "")
    veltrane_changelog_date("${CPACK_VELTRANE_SOURCE_DIR}/debian/changelog" package_date)
  endif()
  if(package_date STREQUAL "")
    message(WARNING "No SOURCE_DATE_EPOCH, no git history and no dated changelog entry: the package takes the time of packing")
  else()
    set(ENV{SOURCE_DATE_EPOCH} "${package_date}")
  endif()
endif()
