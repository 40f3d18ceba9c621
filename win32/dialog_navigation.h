// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace tubepi::win32 {

// Marks a top-level window whose keys the message loop hands to its dialog navigation (Tab,
// Enter, Esc), as it does for the main window's.
void NavigateAsDialog(HWND window);

// The top-level window of the message's window, if it is so marked.
HWND NavigatedDialogOf(const MSG& message);

}  // namespace tubepi::win32
