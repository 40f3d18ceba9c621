# SPDX-License-Identifier: GPL-3.0-or-later
# The rooms of the source tree, lowest first. A room's files may include its own headers and
# those of the rooms on the lines above it, never a room on its own line or below: so nothing
# low depends on what is built on it, and no two rooms depend on each other.
#   platform  what the system does differently on each platform (files, UTF-16, arguments)
#   i18n      languages, texts, UTF-8 and the decimal separator
#   core      the main window's calculations in extended precision
#   sheet     the builder's sheet and its writers
#   window    the windows' descriptions and behaviour, with no toolkit
#   cli       the command line
#   ui win32 web          the front ends, which paint and route events
#   packaging bench fuzz tests   what builds on everything
# A source in a folder named tests, wherever it lives, belongs to the tests room.
set(TUBEPI_ROOM_LEVELS
  "platform"
  "i18n"
  "core"
  "sheet"
  "window"
  "cli"
  "ui win32 web"
  "packaging bench fuzz tests"
)
