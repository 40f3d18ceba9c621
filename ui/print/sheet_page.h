#pragma once

#include <QRectF>

#include "window/sheet_view.h"

class QPainter;

namespace tubepi {

// The sheet's page painted into an area of any painter: the title, the inputs, the table with
// its notes, the chart below in the height left, painted as the window paints it. The table's
// type is made smaller until the table fits the width.
void PaintSheetPage(QPainter& painter, const QRectF& area, const PrintPage& page);

}  // namespace tubepi
