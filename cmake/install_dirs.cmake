# Where `cmake --install` puts things: the GNU layout (bin/, share/man/, ...)
# under the prefix; for Windows everything sits in the prefix itself, the way a
# portable program unpacked from a ZIP is used.
if(WIN32)
  set(CMAKE_INSTALL_BINDIR "." CACHE PATH "Executables")
  set(CMAKE_INSTALL_DOCDIR "." CACHE PATH "Documentation")
endif()
include(GNUInstallDirs)
