# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds tubepi for 64-bit Windows with Debian's MinGW-w64. The programs are linked
# statically, so they need no DLL beyond Windows' own; built tests run under Wine.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TUBEPI_MINGW_TRIPLET x86_64-w64-mingw32)
# The posix-threads variant: GoogleTest needs std::thread and std::mutex.
set(CMAKE_C_COMPILER ${TUBEPI_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TUBEPI_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TUBEPI_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TUBEPI_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../wine-run.sh)
