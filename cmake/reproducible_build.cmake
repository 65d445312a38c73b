# The same sources compile to the same bytes in any build directory: file
# names that reach the objects (debug information, __FILE__) are written
# relative to the source and build trees, both as ".". The build tree's
# mapping comes last, so it wins for a build tree inside the source tree.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
