# The same sources compile to the same bytes in any build directory: file
# names that reach the objects (debug information, __FILE__) are written
# relative to the source and build trees, both as ".". The build tree's
# mapping comes last, so it wins for a build tree inside the source tree.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
# The linker of Windows executables stamps their header with the time of
# linking unless told not to; the stamp stays 0.
if(WIN32)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
