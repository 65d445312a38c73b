# Writes the completion script that `PROGRAM --completion=COMPLETION_SHELL`
# prints into OUTPUT (run by completion/CMakeLists.txt at build time).
execute_process(COMMAND "${PROGRAM}" "--completion=${COMPLETION_SHELL}"
                OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "${PROGRAM} --completion=${COMPLETION_SHELL} failed (${status}): ${errors}")
endif()
