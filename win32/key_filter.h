// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace tubepi::win32 {

// Passes every character typed into the edit field through the numeric key filter. Text pasted
// from the context menu or with Shift+Insert is not typed, so it is not filtered.
void FilterTypedKeys(HWND edit);

}  // namespace tubepi::win32
