// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Resource ids shared by the resource script and the Win32 front end. The bitmaps are 24-bit,
// made at build time from the pictures in ui/resources; "2x" are the double-density versions.

#define IDI_TUBEPI 1

#define IDB_CALCULATOR 101
#define IDB_ERASER 102
#define IDB_DOOR 103
#define IDB_SCHEMATIC 104

#define IDB_CALCULATOR_2X 111
#define IDB_ERASER_2X 112
#define IDB_DOOR_2X 113
#define IDB_SCHEMATIC_2X 114
