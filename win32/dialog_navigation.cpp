// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/dialog_navigation.h"

namespace tubepi::win32 {

namespace {

constexpr wchar_t kMark[] = L"tubepi.navigatesAsDialog";

}  // namespace

void NavigateAsDialog(HWND window) {
    // A property goes with its window: nothing to remove once it is destroyed.
    SetPropW(window, kMark, reinterpret_cast<HANDLE>(1));
}

HWND NavigatedDialogOf(const MSG& message) {
    if (message.hwnd == nullptr) return nullptr;
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    return root != nullptr && GetPropW(root, kMark) != nullptr ? root : nullptr;
}

}  // namespace tubepi::win32
