#pragma once

#include <QRectF>

#include "window/sheet_view.h"

class QPainter;
class QWidget;

namespace tubepi {

// The print dialog, then the page on the printer chosen: painted with QPainter, the same
// chart painter as the window's, not through the HTML page, whose SVG chart a QTextDocument
// would leave out.
void PrintSheet(QWidget* parent, const PrintPage& page);

// The page painted into an area: the title, the inputs, the table with its notes, the chart
// below in the height left. The table's type is made smaller until the table fits the width.
void PaintSheetPage(QPainter& painter, const QRectF& area, const PrintPage& page);

}  // namespace tubepi
