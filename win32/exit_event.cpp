// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/exit_event.h"

#include <commctrl.h>

namespace tubepi::win32 {

namespace {

// Subclasses a control so that its parent hears, in a synchronous message, when the focus moves on
// to another window inside that parent.
constexpr UINT_PTR kSubclassId = 2;

LRESULT CALLBACK ExitProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR) {
    if (message == WM_NCDESTROY) RemoveWindowSubclass(control, ExitProc, kSubclassId);
    const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
    if (message == WM_KILLFOCUS) {
        HWND parent = GetParent(control);
        HWND next = reinterpret_cast<HWND>(wParam);
        // WM_KILLFOCUS names the window gaining the focus, or null when there is none. The control
        // has already handled the message itself by now.
        if (next != nullptr && IsChild(parent, next)) {
            SendMessageW(parent, kControlExited, static_cast<WPARAM>(GetDlgCtrlID(control)), 0);
        }
    }
    return result;
}

}  // namespace

void WatchExit(HWND control) { SetWindowSubclass(control, ExitProc, kSubclassId, 0); }

}  // namespace tubepi::win32
