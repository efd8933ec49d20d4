# Helpers that make one library per layer from the .cpp files of its folders, so adding a
# source file needs no edit here.  A layer without sources yet becomes an interface target,
# so the layers above it can already name it.

# Precompiled headers for the test programs: GoogleTest, the standard headers and, for the
# test programs on a Qt layer, the Qt widget headers are parsed once instead of once per test
# file (GoogleTest and the Qt widget headers are some 100 000 lines each, half of a test file's
# compile time).  The libraries take none: most of their files include few outside headers
# (Qt stays behind platform/gui), and loading a header of 60 to 180 MB costs such a file more
# than it saves.  Only outside headers: a project header here would recompile every file at
# each change of it.  The test programs of one group have the same compile flags and share
# the first one's header (REUSE_FROM): the Qt-free ones and the Qt ones.
set(VEK_PCH_STD <algorithm> <cmath> <cstdio> <cstdlib> <cstring> <functional> <memory> <string>
  <string_view> <vector>)
set(VEK_PCH_QT <QApplication> <QDir> <QFontMetrics> <QImage> <QPainter> <QPixmap> <QString>
  <QWidget>)
set(VEK_PCH_TEST <gtest/gtest.h>)

# vek_precompile(target group headers...): the first target of a group makes the header, the
# others reuse it.
function(vek_precompile target group)
  if(NOT VEK_PRECOMPILED_HEADERS)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY VEK_PCH_OWNER_${group})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY VEK_PCH_OWNER_${group} ${target})
  endif()
endfunction()

# Unity build: the files of a target are compiled together, eight to a translation unit, so
# the headers are parsed and the templates (GoogleTest's above all) and inline functions are
# instantiated and compiled once per eight files instead of once per file: a test program
# compiles in about a third of the time.  Files that define a helper of the same name in
# their unnamed namespace cannot share a unit; such a file is named in VEK_UNITY_SKIP and
# compiled alone (a build error "redefinition of ... {anonymous}::" or "call of overloaded
# ... is ambiguous" in a Unity/unity_N_cxx.cxx file names the file to add).  Only the test
# programs and the libraries marked UNITY (those whose files share no such name) take part.
# -DVEK_UNITY_BUILD=OFF compiles every file alone.
set(VEK_UNITY_SKIP
  tests/app/RefusalFocusTest.cpp
  tests/calc/box/MemberLoadsTest.cpp
  tests/draw/BoxFigureTest.cpp
  tests/draw/FigureFontsTest.cpp
  tests/model/RecordSheetTest.cpp
  tests/report/WholeReportTest.cpp
  tests/report/figures/LoadFiguresTest.cpp
  tests/report/figures/MoreFiguresTest.cpp
  tests/report/figures/SmallFiguresTest.cpp
  tests/report/figures/StockDrawingsTest.cpp
  tests/report/other/WingReportTest.cpp
  tests/report/other/RecordSheetReportTest.cpp
  tests/report/box/BoxDeadLoadChaptersTest.cpp
  tests/report/box/BoxRebarChapterTest.cpp
  tests/report/box/BoxStirrupChapterTest.cpp
  src/platform/gui/MessageBox.cpp)

function(vek_unity target)
  if(NOT VEK_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  # A class in a file's unnamed namespace is, in a unity unit, "in a header": the warning
  # about its linkage says nothing there.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  foreach(file ${VEK_UNITY_SKIP})
    set_source_files_properties(${CMAKE_SOURCE_DIR}/${file} TARGET_DIRECTORY ${target}
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

# vek_library(name DIRS dir... [DEPS target...] [QT] [UNITY])
#   QT marks a layer that may use Qt; every other layer is checked to include no Qt header.
#   UNITY compiles the layer as a unity build (above).
function(vek_library name)
  cmake_parse_arguments(ARG "QT;UNITY" "" "DIRS;DEPS" ${ARGN})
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
      set_property(GLOBAL APPEND PROPERTY VEK_QT_LIBRARIES ${name})
    endif()
    if(ARG_UNITY)
      vek_unity(${name})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY VEK_LIBRARIES ${name})
endfunction()

# vek_test_support(name SOURCES file... DEPS target...)
#   Test helpers that several test programs share, compiled once into a library of their own
#   (which those programs name in their DEPS) and left out of the test program whose folder
#   holds them.
function(vek_test_support name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} GTest::gtest)
  set_property(GLOBAL APPEND PROPERTY VEK_TEST_SUPPORT_SOURCES ${ARG_SOURCES})
endfunction()

# vek_tests(short DIRS dir... DEPS target... [NOUNITY])
#   One GoogleTest executable test_<short> per library; each test suite becomes a CTest test
#   named <short>/<suite>.  NOUNITY compiles every file alone (the files of the program share
#   names in their unnamed namespaces: the viewer tests' "Case").
function(vek_tests short)
  cmake_parse_arguments(ARG "NOUNITY" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  get_property(shared GLOBAL PROPERTY VEK_TEST_SUPPORT_SOURCES)
  if(sources AND shared)
    list(REMOVE_ITEM sources ${shared})
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(test_${short} ${sources})
  target_include_directories(test_${short} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(test_${short} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(test_${short} PRIVATE
    VEK_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VEK_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
  # Not position-independent: a sanitized test program holds millions of pointers (the
  # sanitizers' tables of globals and source locations) that a position-independent program
  # relocates at every start, which cost a second of CPU for each of the hundreds of starts.
  target_link_options(test_${short} PRIVATE -no-pie)
  if(NOT ARG_NOUNITY)
    vek_unity(test_${short})
  endif()
  # A test program on a Qt layer shares the Qt test programs' header; no test declares a
  # Q_OBJECT class, so none runs moc.
  get_property(qt_libraries GLOBAL PROPERTY VEK_QT_LIBRARIES)
  set(qt OFF)
  foreach(dep ${ARG_DEPS})
    if(dep IN_LIST qt_libraries)
      set(qt ON)
    endif()
  endforeach()
  if(qt)
    vek_precompile(test_${short} qttest ${VEK_PCH_STD} ${VEK_PCH_QT} ${VEK_PCH_TEST})
  else()
    vek_precompile(test_${short} test ${VEK_PCH_STD} ${VEK_PCH_TEST})
  endif()
  # Each test program runs without a display and with a program folder, profile folder and
  # leak suppressions of its own.  The variables are set by running the program through
  # env(1) (the target's emulator, which the suite listing and every test command use).
  # intercept_tls_get_addr=0: the sanitizer runtime's __tls_get_addr interceptor takes a
  # dynamic TLS block of a library Qt loads for one of glibc before 2.25 when the block
  # happens to start at a certain offset in its page, and the leak check at exit then scans a
  # range that is no memory and dies ("Tracer caught signal 11") after every test passed.
  set(home ${CMAKE_BINARY_DIR}/testhome/${short})
  set(emulator /usr/bin/env QT_QPA_PLATFORM=offscreen VEK_PROGRAM_FOLDER=${home}
    VEK_RESOURCES=${CMAKE_SOURCE_DIR}/resources XDG_CONFIG_HOME=${home}/config
    LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:intercept_tls_get_addr=0
    UBSAN_OPTIONS=print_stacktrace=1)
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
