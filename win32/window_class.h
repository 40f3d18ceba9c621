// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace tubepi::win32 {

// Registers one of the program's window classes, once: its windows start with DefWindowProcW,
// each replaced by its object's procedure once the window knows its object; they have the arrow
// cursor, the background given (none: the window paints all of it) and, if asked, the
// program's icon.
void RegisterProgramClass(const wchar_t* name, HBRUSH background, bool withIcon);

}  // namespace tubepi::win32
