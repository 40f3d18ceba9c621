# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds for 64-bit Arm Linux (Raspberry Pi OS, Debian arm64) on a Debian x86-64 host
# with the multiarch arm64 libraries installed beside the host's own.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# pkg-config reads the arm64 .pc files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# moc, rcc and uic are the host's: Qt's arm64 packages carry no tools of their own.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# Test programs, and build tools of our own, run under user-mode emulation; the arm64 loader
# finds its libraries through the multiarch paths.
find_program(TUBEPI_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TUBEPI_QEMU_AARCH64})
