# SPDX-License-Identifier: GPL-3.0-or-later
# One INTERFACE target that every DiscMind target links: language level,
# warnings and the Qt defines we want everywhere.
add_library(discmind_common INTERFACE)
target_compile_features(discmind_common INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)
target_compile_options(discmind_common INTERFACE
  -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
  $<$<BOOL:${DISCMIND_WERROR}>:-Werror>)
target_compile_definitions(discmind_common INTERFACE
  QT_USE_QSTRINGBUILDER
  QT_NO_FOREACH)
target_include_directories(discmind_common INTERFACE ${PROJECT_SOURCE_DIR}/src)

# Every Qt module the program, its tests and demos use, found once for all
# folders (tests/layering checks which folder may link which).
if(DISCMIND_GUI)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Core DBus Gui Widgets Network Multimedia PrintSupport Test)
endif()

# Real records and server transcripts, read by tests at run time (skipped
# when absent); a worktree elsewhere points this at the shared folder.
set(DISCMIND_SHARED_DATA_DIR "${PROJECT_SOURCE_DIR}/../shared/data" CACHE PATH
    "Shared test data (xmcd records, server transcripts)")

# What the test suites, their helper libraries and the demo programs share:
# includes from tests/ as well as src/, and where the test data lies.
add_library(discmind_test_common INTERFACE)
target_link_libraries(discmind_test_common INTERFACE discmind_common)
target_include_directories(discmind_test_common INTERFACE ${PROJECT_SOURCE_DIR}/tests)
target_compile_definitions(discmind_test_common INTERFACE
  DISCMIND_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
  DISCMIND_SHARED_DATA="${DISCMIND_SHARED_DATA_DIR}")

# discmind_add_gtest(name SOURCES... LIBS...)
# A test binary discovered per test by ctest, named <folder>[_<sub>]_tests
# after the tests/ folder it lives in. Its includes start at src/ or tests/.
# Widget tests link dm_test_widget_main (offscreen platform, Japanese fonts),
# tests that need an event loop dm_test_qt_main, the others GTest::gtest_main.
function(discmind_add_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE discmind_test_common ${T_LIBS})
  # The stores' indexes of the tests' folders go to the build tree, not to
  # the user's cache folder.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "XDG_CACHE_HOME=set:${CMAKE_BINARY_DIR}/test-cache")
endfunction()
