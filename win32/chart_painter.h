// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include "sheet/response_chart.h"

namespace tubepi::win32 {

// Paints the chart with GDI into the box, as the HTML page's SVG draws it: the title above,
// the grid and its labels, the axis titles, the harmonics' markers, the lines and the legend.
// The font is the one for the labels; sizes are scaled to the dpi.
void PaintChart(HDC context, const RECT& box, const sheet::chart::Chart& chart, HFONT font, UINT dpi);

}  // namespace tubepi::win32
