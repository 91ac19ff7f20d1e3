# kq_add_test(NAME SOURCES... [LIBS libs...] [DESKTOP] [TIMEOUT seconds])
# Builds a GoogleTest program for the target and registers it with CTest, run under Wine from build/bin.
# DESKTOP marks tests that use the mouse, the focus or the clipboard: CTest runs each of those alone.
function(kq_add_test name)
  cmake_parse_arguments(ARG "DESKTOP;NO_MAIN" "TIMEOUT" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  kq_target_defaults(${name})
  if(ARG_NO_MAIN)
    target_link_libraries(${name} PRIVATE gtest ${ARG_LIBS})
  else()
    target_link_libraries(${name} PRIVATE kq_test_main gtest ${ARG_LIBS})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_test(NAME ${name} COMMAND wine $<TARGET_FILE:${name}> --gtest_color=no
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  if(ARG_DESKTOP)
    # Alone: another program starting meanwhile, even one without windows, can take the activation or
    # the focus from the windows under test.
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()

# kq_add_script_test(NAME SCRIPT [ARGS...] [TIMEOUT seconds])
# Registers a Python test driver that runs the project's programs under Wine and checks what they do with
# the system's own tools. The drivers share tests/support/winrun.py.
function(kq_add_script_test name script)
  cmake_parse_arguments(ARG "" "TIMEOUT" "" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 180)
  endif()
  add_test(NAME ${name} COMMAND python3 ${script} ${ARG_UNPARSED_ARGUMENTS})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "PYTHONPATH=${PROJECT_SOURCE_DIR}/tests/support")
endfunction()
