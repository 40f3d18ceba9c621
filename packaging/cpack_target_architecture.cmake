# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack in a cross build: dpkg-shlibdeps computes Depends from the libraries of the
# architecture that DEB_HOST_ARCH names, and from the build machine's own without it.
set(ENV{DEB_HOST_ARCH} "${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}")
