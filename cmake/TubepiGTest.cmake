# SPDX-License-Identifier: GPL-3.0-or-later
# GoogleTest for the test suites, and tubepi_add_gtest(target) to run a suite in CTest.
# A native build uses the installed GoogleTest and lists each case in CTest. A cross build
# uses the target's installed GoogleTest where there is one (Debian's multiarch arm64 package),
# else compiles it from Debian's sources for the target; it runs each suite as one test through
# the emulator: listing the cases would start the emulator once more for every case.

if(CMAKE_CROSSCOMPILING)
  find_package(GTest CONFIG QUIET)
  if(NOT TARGET GTest::gtest_main)
    set(TUBEPI_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources for cross builds")
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${TUBEPI_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  endif()
else()
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

function(tubepi_add_gtest target)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES TIMEOUT 300)
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()
