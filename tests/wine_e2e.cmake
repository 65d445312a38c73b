# End-to-end tests of the Windows executable, run under Wine from the build
# machine. Wine keeps its state in a prefix inside the build directory,
# never in the user's ~/.wine; the fixture initialises it once per test run,
# before the first test starts the program.
find_program(VELTRANE_WINE NAMES wine wine64 REQUIRED)
find_program(VELTRANE_WINESERVER NAMES wineserver REQUIRED)
find_program(VELTRANE_SETARCH NAMES setarch REQUIRED)
# The ci preset's build of the same checkout, unless another is named; the
# comparison is left out while the file does not exist.
set(VELTRANE_LINUX_PROGRAM "${PROJECT_SOURCE_DIR}/build/ci/src/veltrane" CACHE FILEPATH
  "A Linux build of the program whose texts the Windows one must write byte for byte (optional)")

# The tests start Wine through wine-runner, which turns the address space's
# randomization off for it. Wine's loader is a program of fixed addresses,
# and the kernel starts its heap at a random place up to 1 GiB above it: in
# about one start of a few thousand the heap covers the fixed address of
# Windows' shared user data, and Wine ends with status 1 before the program
# runs ("failed to map the shared user data", an error WINEDEBUG=-all
# hides). Without the randomization the heap follows the loader, far below.
set(wine_runner ${CMAKE_BINARY_DIR}/wine-runner)
configure_file(wine_runner.sh.in ${wine_runner} @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(wine_prefix ${CMAKE_BINARY_DIR}/wine-prefix)
# No debug channels; no Mono or Gecko installer dialogues; no display.
set(wine_environment
  "WINEPREFIX=${wine_prefix}" "WINEDEBUG=-all" "WINEDLLOVERRIDES=mscoree,mshtml=" "DISPLAY=")

# What Windows says of a file (its DACL, its version resource, a shortcut's
# target), asked by the tests through the system's own calls.
add_executable(veltrane_file_facts support/file_facts-win32.cpp)
target_link_options(veltrane_file_facts PRIVATE -municode)
target_link_libraries(veltrane_file_facts PRIVATE version ole32 uuid)

# What the Windows clipboard holds (its text, its formats, its sequence
# number), and a text put there as another program would.
add_executable(veltrane_clipboard_facts support/clipboard_facts-win32.cpp)
target_link_options(veltrane_clipboard_facts PRIVATE -municode)

# The fixture readies the prefix and a Wine session for the tests.
add_test(NAME wine_prefix
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/start_wine.sh
    ${wine_runner} ${VELTRANE_WINESERVER} ${CMAKE_BINARY_DIR}/wine-prefix.log)
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine ENVIRONMENT "${wine_environment}")
# Ends that server and any program left behind once the tests are done.
add_test(NAME wine_server_stop COMMAND sh -c "\"$0\" -k || true" ${VELTRANE_WINESERVER})
set_tests_properties(wine_server_stop PROPERTIES FIXTURES_CLEANUP wine
  ENVIRONMENT "${wine_environment}")
veltrane_limit_tests(600 wine_prefix wine_server_stop)

# The unit tests of the Windows platform code.
add_test(NAME windows_unit_tests COMMAND ${wine_runner} $<TARGET_FILE:veltrane_windows_unit_tests>)
set_tests_properties(windows_unit_tests PROPERTIES FIXTURES_REQUIRED wine ENVIRONMENT "${wine_environment}")
veltrane_limit_tests(300 windows_unit_tests)

# The suites that hold under Windows; those that script the random source
# skip their scripted cases themselves.
foreach(suite cli dialogue language policies options windows terminal words)
  add_test(NAME e2e_${suite}
    COMMAND Python3::Interpreter -m unittest -v test_${suite}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
  set_tests_properties(e2e_${suite} PROPERTIES FIXTURES_REQUIRED wine ENVIRONMENT
    "VELTRANE=$<TARGET_FILE:veltrane>;VELTRANE_RUNNER=${wine_runner};VELTRANE_OBJDUMP=${CMAKE_OBJDUMP};VELTRANE_LINUX_PROGRAM=${VELTRANE_LINUX_PROGRAM};VELTRANE_UNICODE_DATA=${VELTRANE_UNICODE_DATA};${wine_environment}")
  veltrane_limit_tests(900 e2e_${suite})
endforeach()

# A suite that starts Wine in a prefix of its own, with a probe program of the
# tests that asks Windows what it holds (named to the suite by FACTS_VARIABLE).
function(veltrane_own_prefix_suite suite facts_variable facts_target prefix)
  add_test(NAME e2e_${suite}
    COMMAND Python3::Interpreter -m unittest -v test_${suite}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
  set_tests_properties(e2e_${suite} PROPERTIES ENVIRONMENT
    "VELTRANE=$<TARGET_FILE:veltrane>;VELTRANE_RUNNER=${wine_runner};VELTRANE_WINE=${wine_runner};VELTRANE_WINESERVER=${VELTRANE_WINESERVER};${facts_variable}=$<TARGET_FILE:${facts_target}>;${prefix};PYTHONPATH=${CMAKE_CURRENT_SOURCE_DIR}/support")
  veltrane_limit_tests(900 e2e_${suite})
endfunction()

# The clipboard, whose programs reach an X display of the suite's.
veltrane_own_prefix_suite(clipboard VELTRANE_CLIPBOARD_FACTS veltrane_clipboard_facts
  VELTRANE_CLIPBOARD_PREFIX=${CMAKE_BINARY_DIR}/wine-clipboard)
# The passwords file's security, whose server traces the security descriptors
# files are created with.
veltrane_own_prefix_suite(private_file VELTRANE_FILE_FACTS veltrane_file_facts
  VELTRANE_PRIVATE_FILE_PREFIX=${CMAKE_BINARY_DIR}/wine-private-file)

