// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The table's pixels are at 96 dpi; every place, size and font is scaled to the dpi of the
// monitor that shows the window.

#include <windows.h>

namespace tubepi::win32 {

inline constexpr UINT kDesignDpi = 96;

UINT WindowDpi(HWND window);

inline int Scaled(int designPixels, UINT dpi) {
    return MulDiv(designPixels, static_cast<int>(dpi), static_cast<int>(kDesignDpi));
}

// The outer size of a window whose client area has the given size.
SIZE FrameSize(SIZE clientArea, HWND window, UINT dpi);

}  // namespace tubepi::win32
