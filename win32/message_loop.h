#pragma once

#include <windows.h>

namespace tubepi::win32 {

// Hands a message of the thread's queue on: keys that move the focus or press the focused
// button to the form's keyboard navigation, everything else, translated, to its window.
void DispatchQueued(HWND form, MSG& message);

}  // namespace tubepi::win32
