// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace tubepi::win32 {

// Sent to the parent when the focus goes from a watched control to another control of the same
// window; wParam is the control's id. A box or another window taking the focus is no exit.
inline constexpr UINT kControlExited = WM_APP + 1;

void WatchExit(HWND control);

}  // namespace tubepi::win32
