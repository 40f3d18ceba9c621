# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition: WebAssembly through Debian's emscripten, with its frozen cache (EM_CACHE
# stays unset). emcc's own JavaScript tools find their modules where Debian puts them, at
# configure and at build time alike.
set(ENV{NODE_PATH} "/usr/share/nodejs")
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
