# The resources of the Windows executable, compiled by windres: the version
# information (from PROJECT_VERSION, and the licence's copyright line and the
# vendor that cmake/packaging.cmake sets for the packages), the icon drawn by packaging/windows/draw_icon.py and the
# application manifest (asInvoker, Windows 7 to 11; it names no
# activeCodePage, so the process keeps the system's ANSI code page).
set(windows_dir "${PROJECT_SOURCE_DIR}/packaging/windows")
string(REPLACE "." "," VELTRANE_VERSION_COMMAS "${PROJECT_VERSION}.0")
set(VELTRANE_VERSION_QUAD "${PROJECT_VERSION}.0")
set(VELTRANE_DESCRIPTION_JA "テキストコンソールでランダムなパスワードを生成する")
set(VELTRANE_COPYRIGHT "${CPACK_VELTRANE_COPYRIGHT}")
set(VELTRANE_ICON "${windows_dir}/veltrane.ico")
set(VELTRANE_MANIFEST "${PROJECT_BINARY_DIR}/veltrane.manifest")

configure_file("${windows_dir}/veltrane.manifest.in" "${VELTRANE_MANIFEST}" @ONLY)
configure_file("${windows_dir}/veltrane.rc.in" "${PROJECT_BINARY_DIR}/veltrane.rc" @ONLY)
target_sources(veltrane PRIVATE "${PROJECT_BINARY_DIR}/veltrane.rc")
# windres reads the icon and the manifest itself; a change to either rebuilds
# the resources.
set_source_files_properties("${PROJECT_BINARY_DIR}/veltrane.rc" TARGET_DIRECTORY veltrane PROPERTIES
  OBJECT_DEPENDS "${VELTRANE_ICON};${VELTRANE_MANIFEST}")
