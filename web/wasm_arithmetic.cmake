# SPDX-License-Identifier: GPL-3.0-or-later
# WebAssembly has no x87 long double: the calculations take the MPFR path, over GMP and MPFR
# built for it from Debian's sources (once per Debian version of each). They are kept in the
# user's cache rather than the build tree, so that a new clone or a clean build does not spend
# ten minutes building them again.
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(wasm_cache "$ENV{XDG_CACHE_HOME}/tubepi/wasm-libs")
elseif(DEFINED ENV{HOME} AND NOT "$ENV{HOME}" STREQUAL "")
  set(wasm_cache "$ENV{HOME}/.cache/tubepi/wasm-libs")
else()
  set(wasm_cache "${CMAKE_BINARY_DIR}/wasm-libs")
endif()
set(TUBEPI_WASM_LIBRARIES_DIR "${wasm_cache}" CACHE PATH "Where GMP and MPFR for WebAssembly are built and kept")
execute_process(COMMAND bash "${PROJECT_SOURCE_DIR}/web/build-wasm-libs.sh" "${TUBEPI_WASM_LIBRARIES_DIR}"
                RESULT_VARIABLE wasm_libraries_result)
if(NOT wasm_libraries_result EQUAL 0)
  message(FATAL_ERROR "GMP and MPFR could not be built for WebAssembly (web/build-wasm-libs.sh)")
endif()
set(wasm_prefix "${TUBEPI_WASM_LIBRARIES_DIR}/prefix")
set(TUBEPI_ARITHMETIC mpfr CACHE STRING "" FORCE)
set(TUBEPI_MPFR_LIBRARY "${wasm_prefix}/lib/libmpfr.a" CACHE FILEPATH "" FORCE)
set(TUBEPI_GMP_LIBRARY "${wasm_prefix}/lib/libgmp.a" CACHE FILEPATH "" FORCE)
include_directories(SYSTEM "${wasm_prefix}/include")

# The core formats the extended values as long double. -O2 rather than -Os: the module grows by
# a fifth, still within the page's transfer, and the page's calls take half the time. Exceptions
# are caught only where the code catches them (web/CMakeLists.txt): elsewhere, emscripten would
# route every call that may unwind through JavaScript, which made the page's calls slower still.
add_compile_options(-O2 "SHELL:-include ${PROJECT_SOURCE_DIR}/web/compat/libcxx_gaps.h")
add_link_options(-fexceptions -sPRINTF_LONG_DOUBLE=1)

# The header-only libraries (Boost, nlohmann-json, CLI11) are the build machine's, which the
# emscripten toolchain does not search.
list(APPEND CMAKE_INCLUDE_PATH /usr/include)
