// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace tubepi::win32 {

// Hands a message of the thread's queue on: F2 in the form to the form's open-the-sheet
// command, keys that move the focus or press the focused button to the keyboard navigation of
// the form or of a window marked to navigate as a dialog, everything else, translated, to its
// window.
void DispatchQueued(HWND form, MSG& message);

}  // namespace tubepi::win32
