# The files installed beside the executable, and the packages `cpack` makes of
# the installed tree: a Debian package on Linux; for Windows builds a ZIP and
# an installer (NSIS, from packaging/windows/NSIS.template.in).
install(FILES README.md README.ja.md NOTICE DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(WIN32)
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  install(FILES man/veltrane.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES man/ja/veltrane.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)
  # The licence in Debian's machine-readable form, and the changelog of this
  # native package (gzipped for the package by prepare_debian_tree.cmake).
  install(FILES packaging/debian/copyright packaging/debian/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(veltrane_maintainer "Veltrane authors <veltrane@example.org>")
set(CPACK_PACKAGE_NAME veltrane)
set(CPACK_PACKAGE_VENDOR "Veltrane authors")
set(CPACK_PACKAGE_CONTACT "${veltrane_maintainer}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# One paragraph, kept in lines short enough for a Debian control file.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Veltrane asks, in Japanese, for the length and number of passwords, the"
  "ASCII punctuation symbols they may contain and where they go: the screen"
  "or a file readable by its owner only. Given three arguments it prints the"
  "passwords at once. Every character is drawn through a permutation shuffled"
  "afresh by MT19937 seeded from the operating system's random source.")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
# Time stamps from SOURCE_DATE_EPOCH, the last commit or the newest changelog
# entry (package_date.cmake), and the options of each generator
# (package_options.cmake).
set(CPACK_VELTRANE_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/package_options.cmake")

if(WIN32)
  set(CPACK_GENERATOR ZIP NSIS)
  # The ZIP holds one folder named after the package (not so the installer:
  # package_options.cmake).
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_PACKAGE_INSTALL_DIRECTORY Veltrane)
  set(CPACK_NSIS_PACKAGE_NAME Veltrane)
  set(CPACK_VELTRANE_WINDOWS_DIR "${PROJECT_SOURCE_DIR}/packaging/windows")
  file(STRINGS "${PROJECT_SOURCE_DIR}/LICENSE" CPACK_VELTRANE_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
  list(APPEND CMAKE_MODULE_PATH "${CPACK_VELTRANE_WINDOWS_DIR}")
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${veltrane_maintainer}")
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  find_program(VELTRANE_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(VELTRANE_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  elseif(VELTRANE_STATIC_CXX_RUNTIME)
    # A program that carries its C++ runtime needs the C library alone: 2.35
    # is what dpkg-shlibdeps finds for a build with GCC 12 (its unwinder calls
    # _dl_find_object).
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= 2.35)")
  else()
    # getrandom() arrived in glibc 2.25; the C++ runtime comes with GCC.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= 2.25), libgcc-s1, libstdc++6")
  endif()
  # Manual pages and changelog gzipped, directories rwxr-xr-x, ar members
  # 0644: a package that does not depend on the packer's umask.
  set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/prepare_debian_tree.cmake")
  set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/fix_deb_member_modes.cmake")
endif()

include(CPack)
