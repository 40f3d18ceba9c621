# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening of an ELF program, the set dpkg-buildflags gives on Debian 12: a
# position-independent executable, relocations made read-only and bound at start (RELRO,
# BINDNOW), fortified C library calls, the stack protector and format-string checks.
# None of these changes how floating-point code is generated.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# glibc warns about fortification in an unoptimised build, where it does nothing.
add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
