// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/chart_view.h"

#include <QPainter>

#include "ui/widgets/chart_painter.h"

namespace tubepi {

// Holds its own copy of the chart, so the caller's need not outlive SetChart; null clears it, and
// painting then draws nothing.
ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(160);
}

void ChartView::SetChart(const sheet::chart::Chart* chart) {
    if (chart) chart_ = *chart;
    else chart_.reset();
    update();
}

void ChartView::paintEvent(QPaintEvent*) {
    if (!chart_) return;
    QPainter painter(this);
    PaintChart(painter, QRectF(rect()), *chart_);
}

}  // namespace tubepi
