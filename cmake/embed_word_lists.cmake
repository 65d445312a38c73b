# Writes OUTPUT, a C++ source that defines the word lists ja and en, read
# from the files ja_FILE and en_FILE, each as one string literal of its
# words, every one ended by a line feed, in the file's order. Run as
# `cmake -DOUTPUT=... -Dja_FILE=... -Den_FILE=... -P embed_word_lists.cmake`.
set(code "// Written by cmake/embed_word_lists.cmake from data/words; do not edit.\n")
string(APPEND code "#include \"words/built_in_lists.h\"\n\nnamespace veltrane {\n")
foreach(name ja en)
  set(file "${${name}_FILE}")
  file(STRINGS "${file}" words ENCODING UTF-8)
  list(LENGTH words count)
  string(APPEND code "\nextern const char ${name}_words[] =\n")
  foreach(word IN LISTS words)
    string(STRIP "${word}" word)
    if(NOT word MATCHES "^[A-Za-z-]+$")
      message(FATAL_ERROR "${file}: \"${word}\" is not a word of ASCII letters")
    endif()
    string(APPEND code "    \"${word}\\n\"\n")
  endforeach()
  string(APPEND code "    ;\nextern const std::size_t ${name}_word_count = ${count};\n")
endforeach()
string(APPEND code "\n}  // namespace veltrane\n")
file(WRITE "${OUTPUT}.new" "${code}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
