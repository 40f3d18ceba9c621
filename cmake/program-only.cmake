# SPDX-License-Identifier: GPL-3.0-or-later
# Initial cache for building the program alone, as the run command does: no tests, so none of
# the packages that only the tests use need to be installed.
set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
set(BUILD_TESTING OFF CACHE BOOL "Build the tests" FORCE)
