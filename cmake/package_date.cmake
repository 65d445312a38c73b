# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE). The time stamps
# in the package, of its archive members and of every file, are those of
# SOURCE_DATE_EPOCH: the caller's when it sets one, else the date of the last
# commit of the source tree, so that the same commit gives the same package.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git log -1 --format=%ct
    WORKING_DIRECTORY "${CPACK_VELTRANE_SOURCE_DIR}"
    OUTPUT_VARIABLE commit_date OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0 AND commit_date MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${commit_date}")
  else()
    message(WARNING "No SOURCE_DATE_EPOCH and no git history: the package takes the time of packing")
  endif()
endif()
