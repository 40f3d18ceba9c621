// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <windows.h>

#include "i18n/language.h"
#include "win32/fonts_and_colours.h"
#include "window/control_table.h"

namespace tubepi::win32 {

struct ControlWindow {
    const Control* control;
    HWND window;
};

// The child windows of the table's controls: the focusable ones first, in tab order, then the
// labels and the picture. Frames are no windows; the form draws them. Each control's id is its
// index in the result plus kFirstControlId. Their texts are in the language given.
inline constexpr int kFirstControlId = 100;
std::vector<ControlWindow> CreateControls(HWND form, i18n::Language language);

// Places every control and gives it its font, at the dpi of the font set. Labels take the size
// of their text.
void LayOut(const std::vector<ControlWindow>& controls, FontSet& fonts, UINT dpi);

// A control's box in client pixels at a dpi.
RECT ScaledBox(const Rect& box, UINT dpi);

}  // namespace tubepi::win32
