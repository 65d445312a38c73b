# How long ctest lets a test run before it ends it as hung. Each test's
# limit is what a quiet machine needs many times over, multiplied by
# veltrane_time_factor: VELTRANE_TIME_FACTOR (a whole number, 1 unless
# configured, or taken from the environment variable of that name at the
# first configure), times 4 in a build with sanitizers, times 3 under Wine
# (the Windows build). The suites scale the limits of their own steps when
# they run (tests/support/time_limits.py), to the load of the machine too;
# ctest's stand well above those, so that they end only a test that hangs.
if(DEFINED ENV{VELTRANE_TIME_FACTOR})
  set(veltrane_default_time_factor "$ENV{VELTRANE_TIME_FACTOR}")
else()
  set(veltrane_default_time_factor 1)
endif()
set(VELTRANE_TIME_FACTOR "${veltrane_default_time_factor}" CACHE STRING
  "Whole-number factor of every test's time limit, for a slow or emulated machine")
if(NOT VELTRANE_TIME_FACTOR MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "VELTRANE_TIME_FACTOR must be a whole number from 1, not \"${VELTRANE_TIME_FACTOR}\"")
endif()
set(veltrane_time_factor ${VELTRANE_TIME_FACTOR})
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
  math(EXPR veltrane_time_factor "${veltrane_time_factor} * 4")
endif()
if(WIN32)
  math(EXPR veltrane_time_factor "${veltrane_time_factor} * 3")
endif()

# `seconds` of a quiet machine, in seconds of this build's tests.
function(veltrane_time_limit seconds result)
  math(EXPR limit "${seconds} * ${veltrane_time_factor}")
  set(${result} ${limit} PARENT_SCOPE)
endfunction()

# Gives the tests named after `seconds` that limit, scaled.
function(veltrane_limit_tests seconds)
  veltrane_time_limit(${seconds} limit)
  set_tests_properties(${ARGN} PROPERTIES TIMEOUT ${limit})
endfunction()
