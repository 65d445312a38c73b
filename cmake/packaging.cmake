# The files installed beside the executable, and for Windows builds the
# packages `cpack` makes of the installed tree: a ZIP and an installer (NSIS,
# from packaging/windows/NSIS.template.in). The Debian package is built from
# debian/ by dpkg-buildpackage, which installs through these rules.
install(FILES README.md README.ja.md NOTICE DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(WIN32)
  # The PowerShell completion, which a profile loads (the READMEs say how).
  install(FILES LICENSE completion/veltrane.ps1 DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  install(FILES man/veltrane.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES man/ja/veltrane.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)
  # The licence in Debian's machine-readable form and the changelog (in the
  # package, debhelper installs the same two files and compresses the
  # changelog).
  install(FILES debian/copyright debian/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR})
  # The shells' completions are written and installed by completion/.
endif()

if(NOT WIN32)
  return()
endif()

set(CPACK_PACKAGE_NAME veltrane)
set(CPACK_PACKAGE_VENDOR "Veltrane authors")
set(CPACK_PACKAGE_CONTACT "Veltrane authors <veltrane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
# The installer's licence page: the program's licence, then NOTICE, the
# licences of the word lists built into it.
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" program_licence)
file(READ "${PROJECT_SOURCE_DIR}/NOTICE" word_list_licences)
file(WRITE "${PROJECT_BINARY_DIR}/licence-page.txt" "${program_licence}\n${word_list_licences}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/LICENSE"
  "${PROJECT_SOURCE_DIR}/NOTICE")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_BINARY_DIR}/licence-page.txt")
# Time stamps from SOURCE_DATE_EPOCH, the last commit or the newest changelog
# entry (package_date.cmake), and the options of each generator
# (package_options.cmake).
set(CPACK_VELTRANE_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/package_options.cmake")

set(CPACK_GENERATOR ZIP NSIS)
# The ZIP holds one folder named after the package (not so the installer:
# package_options.cmake).
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Veltrane)
set(CPACK_NSIS_PACKAGE_NAME Veltrane)
set(CPACK_VELTRANE_WINDOWS_DIR "${PROJECT_SOURCE_DIR}/packaging/windows")
file(STRINGS "${PROJECT_SOURCE_DIR}/LICENSE" CPACK_VELTRANE_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
list(APPEND CMAKE_MODULE_PATH "${CPACK_VELTRANE_WINDOWS_DIR}")
# The executable is stripped as it is linked, and the packages take it as it
# is: strip would write a new header time stamp (SOURCE_DATE_EPOCH's) where
# the linker leaves 0, so the packaged copy is the build's, byte for byte.
target_link_options(veltrane PRIVATE LINKER:--strip-all)
include(CPack)
