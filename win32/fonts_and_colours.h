// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>
#include <vector>

#include <windows.h>

#include "window/control_table.h"

namespace tubepi::win32 {

// The fonts of the table at one dpi, made once each and deleted with the set.
class FontSet {
public:
    explicit FontSet(UINT dpi) : dpi_(dpi) {}
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    HFONT Font(FontStyle style);

private:
    UINT dpi_;
    std::vector<std::pair<FontStyle, HFONT>> fonts_;
};

// The colour a control's text is drawn in.
COLORREF TextColour(const Control& control);

// Sets up the device context of a WM_CTLCOLOR* message for the control and returns the brush
// of its background: read-only fields on the info colour, input fields on the window colour,
// everything else opaque on the button face.
HBRUSH PaintColours(HDC context, const Control& control);

}  // namespace tubepi::win32
