// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>

#include "sheet/response_chart.h"

class QPainter;

namespace tubepi {

// Paints the response chart into an area of any painter (a widget, an image, a printed page),
// as the HTML page's SVG draws it: the curves, dashed where the chart says so, the grid with
// its labels, the axis titles, the harmonics' markers and the legend, in the painter's font.
void PaintChart(QPainter& painter, const QRectF& area, const sheet::chart::Chart& chart);

}  // namespace tubepi
