# Helpers that make one library per layer from the .cpp files of its folders, so adding a
# source file needs no edit here.  A layer without sources yet becomes an interface target,
# so the layers above it can already name it.

# vek_library(name DIRS dir... [DEPS target...] [QT])
#   QT marks a layer that may use Qt; every other layer is checked to include no Qt header.
function(vek_library name)
  cmake_parse_arguments(ARG "QT" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    if(ARG_QT)
      set_target_properties(${name} PROPERTIES AUTOMOC ON)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY VEK_LIBRARIES ${name})
endfunction()

# vek_tests(short DIRS dir... DEPS target...)
#   One GoogleTest executable test_<short> per library; each test suite becomes a CTest test
#   named <short>/<suite>.
function(vek_tests short)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(test_${short} ${sources})
  target_include_directories(test_${short} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(test_${short} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(test_${short} PRIVATE
    VEK_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VEK_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
  set_target_properties(test_${short} PROPERTIES AUTOMOC ON)
  # Each test program runs without a display and with a program folder, profile folder and
  # leak suppressions of its own.  The variables are set by running the program through
  # env(1) (the target's emulator, which the suite listing and every test command use).
  set(home ${CMAKE_BINARY_DIR}/testhome/${short})
  set(emulator /usr/bin/env QT_QPA_PLATFORM=offscreen VEK_PROGRAM_FOLDER=${home}
    VEK_RESOURCES=${CMAKE_SOURCE_DIR}/resources XDG_CONFIG_HOME=${home}/config
    LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1)
  set_target_properties(test_${short} PROPERTIES CROSSCOMPILING_EMULATOR "${emulator}")
  # One CTest test per test suite (cmake/VekSuiteTests.cmake), listed when the program is
  # linked.  Until then a placeholder test reports the program as not built.
  set(env_file ${CMAKE_CURRENT_BINARY_DIR}/test_${short}_env.cmake)
  set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/test_${short}_suites.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/test_${short}_include.cmake)
  set(quoted "")
  foreach(arg ${emulator})
    string(APPEND quoted " [==[${arg}]==]")
  endforeach()
  file(WRITE ${env_file} "set(EMULATOR${quoted})\nset(EMULATOR_ARGS [=[${quoted}]=])\n")
  add_custom_command(TARGET test_${short} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D EXE=$<TARGET_FILE:test_${short}> -D SHORT=${short}
      -D ENV_FILE=${env_file} -D OUT=${suites_file} -D TIMEOUT=600
      -P ${CMAKE_SOURCE_DIR}/cmake/VekSuiteTests.cmake
    BYPRODUCTS ${suites_file}
    VERBATIM)
  file(WRITE ${include_file}
    "if(EXISTS [==[${suites_file}]==])\n"
    "  include([==[${suites_file}]==])\n"
    "else()\n"
    "  add_test([==[test_${short}_NOT_BUILT]==] [==[test_${short}_NOT_BUILT]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# Installed data: the resources/ tree is copied next to the built program.
function(vek_copy_resources target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/resources $<TARGET_FILE_DIR:${target}>/resources)
endfunction()
