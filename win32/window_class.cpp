// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/window_class.h"

#include "win32/resources/resource_ids.h"

namespace tubepi::win32 {

namespace {

// LR_SHARED leaves the icon to the system, so nobody has to destroy it.
HICON LoadIconOfSize(int size) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_TUBEPI),
                                         IMAGE_ICON, size, size, LR_SHARED));
}

}  // namespace

void RegisterProgramClass(const wchar_t* name, HBRUSH background, bool withIcon) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // A name already registered in this module is left as it is, so the background and icon of the
    // first call stay in force. When the lookup finds nothing, the structure is filled in and
    // registered below.
    if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &windowClass)) return;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    if (withIcon) {
        windowClass.hIcon = LoadIconOfSize(GetSystemMetrics(SM_CXICON));
        windowClass.hIconSm = LoadIconOfSize(GetSystemMetrics(SM_CXSMICON));
    }
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

}  // namespace tubepi::win32
