# Run by cpack after it has written the Debian package: the ar members
# (debian-binary, control.tar.gz, data.tar.gz) carry the modes of the files
# cpack packed them from, which follow the packer's umask. Each member's mode
# field is set to 100644, so that the package does not depend on the umask.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "[.]deb$")
    continue()
  endif()
  file(SIZE "${package}" package_size)
  file(READ "${package}" magic LIMIT 8)
  if(NOT magic STREQUAL "!<arch>\n")
    message(FATAL_ERROR "${package} is no ar archive")
  endif()
  set(at 8)
  while(at LESS package_size)
    # A member header: name 16, time 12, owner 6, group 6, mode 8, size 10, end 2.
    file(READ "${package}" header OFFSET ${at} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 member_size)
    string(STRIP "${member_size}" member_size)
    if(NOT member_size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${package}: no ar member header at byte ${at}")
    endif()
    math(EXPR mode_at "${at} + 40")
    execute_process(COMMAND sh -c "printf '100644  ' | dd of=\"$0\" bs=1 seek=\"$1\" conv=notrunc status=none"
                            "${package}" "${mode_at}"
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "could not set the mode of an ar member of ${package}")
    endif()
    math(EXPR at "${at} + 60 + ${member_size} + (${member_size} % 2)")
  endwhile()
endforeach()
