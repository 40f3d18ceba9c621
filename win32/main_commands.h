#pragma once

#include <windows.h>

namespace tubepi::win32 {

// Commands of the main window beyond its buttons' clicks: from its menus and its shortcut.
// Below the controls' ids' range's end and the system commands' 0xF000, multiples of 16 as a
// system menu's items must be.
inline constexpr WORD kOpenSheetCommand = 0x0E10;
inline constexpr WORD kLIntoCoilCommand = 0x0E20;

}  // namespace tubepi::win32
