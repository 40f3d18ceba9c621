// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMarginsF>
#include <QRectF>

#include "window/sheet_view.h"

class QPainter;

namespace tubepi {

// The page's margins in millimetres, as the HTML page's: the printer is set to them.
QMarginsF SheetPageMargins();

// The sheet's page painted into an area of any painter, laid out as the HTML page: the title, the
// inputs two a row, the network, ratings and reactive powers tables each with its notes, and the
// chart below in the height left, painted as the window paints it. Nine bands and two extra
// frequencies fit an A4 or a Letter page inside those margins, in type of 7 pt at the least.
void PaintSheetPage(QPainter& painter, const QRectF& area, const PrintPage& page);

}  // namespace tubepi
