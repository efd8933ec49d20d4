# Run after a test program is linked: lists its test suites and writes one CTest test per
# suite, each running the program with --gtest_filter=<suite>.*.  One process per suite
# instead of one per test case: starting a test program (sanitizer runtime, Qt, fonts) costs
# far more than most test cases, and the cases of a suite share their fixture anyway.
#
# Variables: EXE (the test program), SHORT (its short name, the test-name prefix), ENV_FILE
# (a file setting EMULATOR, the env(1) command line the program runs under), OUT (the CTest
# file to write), TIMEOUT (seconds per suite).
include(${ENV_FILE})
execute_process(COMMAND ${EMULATOR} ${EXE} --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${rc}):\n${errors}")
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
  # Suite lines start in the first column and end with "."; a typed or parameterised suite
  # may carry a "  # TypeParam = ..." comment.
  if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND script
      "add_test([==[${SHORT}/${suite}]==] ${EMULATOR_ARGS} [==[${EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${SHORT}/${suite}]==] PROPERTIES TIMEOUT ${TIMEOUT} LABELS ${SHORT})\n")
  endif()
endforeach()
file(WRITE ${OUT} "${script}")
