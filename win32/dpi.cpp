// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/dpi.h"

namespace tubepi::win32 {

namespace {

// Both arrived with Windows 10; looked up at run time so the program still starts on older
// Windows, which has one dpi for all monitors.
using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using AdjustForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

template <typename Function>
Function User32Function(const char* name) {
    // GetProcAddress gives null when this user32.dll lacks the export, and both callers test for
    // that. The module is already loaded, so its handle is only borrowed and not freed.
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

}  // namespace

UINT WindowDpi(HWND window) {
    static const auto getDpiForWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow != nullptr) {
        const UINT dpi = getDpiForWindow(window);
        // A dpi of 0 means the window is not valid; the screen's dpi is used instead.
        if (dpi != 0) return dpi;
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

SIZE FrameSize(SIZE clientArea, HWND window, UINT dpi) {
    static const auto adjustForDpi = User32Function<AdjustForDpiFunction>("AdjustWindowRectExForDpi");
    RECT frame{0, 0, clientArea.cx, clientArea.cy};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    if (adjustForDpi != nullptr) {
        adjustForDpi(&frame, style, FALSE, exStyle, dpi);
    } else {
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    }
    // The call pushes the edges outwards from the client rectangle, so left and top go negative:
    // 400 wide with 8 px borders gives -8 to 408, a frame 416 wide.
    return {frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace tubepi::win32
