# How package_date.cmake finds the date of the sources: the last commit's, or
# the newest changelog entry's.

# The seconds since 1970 of a changelog trailer's date, "Sun, 20 Dec 2026
# 07:00:00 +0000", in `out`; empty when the text is no such date.
function(veltrane_changelog_seconds date out)
  set(${out} "" PARENT_SCOPE)
  string(REGEX REPLACE "^[A-Za-z]+, +" "" date "${date}")
  set(two "([0-9][0-9])")
  if(NOT date MATCHES "^([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ${two}:${two}:${two} ([-+][0-9][0-9][0-9][0-9])$")
    return()
  endif()
  set(month_name ${CMAKE_MATCH_2})
  set(year ${CMAKE_MATCH_3})
  string(SUBSTRING "${CMAKE_MATCH_7}" 0 1 sign)
  string(SUBSTRING "${CMAKE_MATCH_7}" 1 2 zone_hours)
  string(SUBSTRING "${CMAKE_MATCH_7}" 3 2 zone_minutes)
  # The two-digit fields without a leading zero, which math() would not take.
  set(numbers)
  foreach(text ${CMAKE_MATCH_1} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5} ${CMAKE_MATCH_6} ${zone_hours} ${zone_minutes})
    string(REGEX REPLACE "^0([0-9])$" "\\1" text "${text}")
    list(APPEND numbers ${text})
  endforeach()
  list(POP_FRONT numbers day hour minute second zone_hours zone_minutes)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months "${month_name}" month)
  if(month LESS 0)
    return()
  endif()
  # Days from 1970-01-01 in the Gregorian calendar, the years counted from
  # 1 March so that a leap day ends its year: month 0 is March.
  math(EXPR month "(${month} + 10) % 12")
  if(month GREATER_EQUAL 10)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR days "${era} * 146097 + ${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year} - 719468")
  math(EXPR seconds "${days} * 86400 + ${hour} * 3600 + ${minute} * 60 + ${second} - ${sign}(${zone_hours} * 3600 + ${zone_minutes} * 60)")
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()

# The date of the last commit, when the source tree is the top of a git work
# tree (not a tarball unpacked inside someone else's checkout).
function(veltrane_commit_seconds source_dir out)
  set(${out} "" PARENT_SCOPE)
  execute_process(COMMAND git rev-parse --show-toplevel
    WORKING_DIRECTORY "${source_dir}"
    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0)
    return()
  endif()
  file(REAL_PATH "${top}" top)
  file(REAL_PATH "${source_dir}" source_dir)
  if(NOT top STREQUAL source_dir)
    return()
  endif()
  execute_process(COMMAND git log -1 --format=%ct
    WORKING_DIRECTORY "${source_dir}"
    OUTPUT_VARIABLE commit_date OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0 AND commit_date MATCHES "^[0-9]+$")
    set(${out} ${commit_date} PARENT_SCOPE)
  endif()
endfunction()

# The date of the newest entry of the changelog: its first trailer line,
# " -- Name <address>  date".
function(veltrane_changelog_date changelog out)
  set(${out} "" PARENT_SCOPE)
  if(NOT EXISTS "${changelog}")
    return()
  endif()
  file(STRINGS "${changelog}" trailers REGEX "^ -- .*>  .")
  if(NOT trailers)
    return()
  endif()
  list(GET trailers 0 newest)
  string(REGEX REPLACE "^ -- .*>  " "" date "${newest}")
  veltrane_changelog_seconds("${date}" seconds)
  set(${out} "${seconds}" PARENT_SCOPE)
endfunction()
