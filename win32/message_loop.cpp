// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/message_loop.h"

#include "win32/dialog_navigation.h"
#include "win32/main_commands.h"

namespace tubepi::win32 {

namespace {

// Routes a queued message through shortcuts, then dialog navigation, then plain dispatch, and
// stops at the first that takes it. The accelerator table is made on first use and kept.
HACCEL FormShortcuts() {
    static ACCEL shortcuts[] = {{FVIRTKEY, VK_F2, kOpenSheetCommand}};
    static const HACCEL table = CreateAcceleratorTableW(shortcuts, 1);
    return table;
}

}  // namespace

void DispatchQueued(HWND form, MSG& message) {
    if (form != nullptr && message.hwnd != nullptr && GetAncestor(message.hwnd, GA_ROOT) == form) {
        // Comes before IsDialogMessageW, which would otherwise dispatch the key itself.
        if (TranslateAcceleratorW(form, FormShortcuts(), &message)) return;
        if (IsDialogMessageW(form, &message)) return;
    } else if (HWND dialog = NavigatedDialogOf(message)) {
        if (IsDialogMessageW(dialog, &message)) return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

}  // namespace tubepi::win32
