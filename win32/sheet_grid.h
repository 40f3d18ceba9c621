// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <windows.h>

#include "window/sheet_controls.h"

namespace tubepi::win32 {

// The height of a field, a choice or a button, at 96 dpi.
inline constexpr int kLineControlHeight = 22;

// What the grid's columns and rows want, in client pixels, for the controls' texts in a font.
struct WantedSizes {
    std::vector<int> columnWidths;
    std::vector<int> rowHeights;
};

// A label wants its text, a notice its lines; a field, a choice or a button one line of its text
// and its frame. A control that spans several columns wants an equal part of its width in each.
// The table and the chart take what they are given. The context has the controls' font selected.
WantedSizes WantedSizesOf(const std::vector<SheetControl>& controls, HDC context, UINT dpi);

// The sheet window's grid for a client area at a dpi. Each column and each fixed row is as large
// as it wants while there is room, and the columns share what is left in proportion; in a
// narrower window every column gives up the same part of its width. The table's and the chart's
// rows share the height that the fixed rows leave.
class SheetGrid {
public:
    SheetGrid(SIZE clientArea, UINT dpi, const WantedSizes& wanted);

    // A control's box in client pixels.
    RECT CellBox(const GridPlace& place) const;

private:
    int gap_;
    std::vector<int> rowEdges_;
    std::vector<int> columnEdges_;
};

}  // namespace tubepi::win32
