# SPDX-License-Identifier: GPL-3.0-or-later
# tubepi_host_headers(TARGET HEADER FOLDER): an imported target for a header-only library
# installed on the build machine, found by one of its headers (e.g. CLI/CLI.hpp). Only the
# library's own folder is made reachable, through a link in the build tree, so that a
# cross-compiler never sees the build machine's other headers.
function(tubepi_host_headers target header folder)
  string(MAKE_C_IDENTIFIER "TUBEPI_${folder}_INCLUDE_DIR" cache_name)
  string(TOUPPER "${cache_name}" cache_name)
  find_path(${cache_name} ${header} NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ${cache_name})
    message(FATAL_ERROR "${header} not found: ${ARGN}")
  endif()
  set(link_dir "${CMAKE_BINARY_DIR}/host-headers/${folder}")
  file(MAKE_DIRECTORY "${link_dir}")
  file(CREATE_LINK "${${cache_name}}/${folder}" "${link_dir}/${folder}" SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${link_dir}")
endfunction()
