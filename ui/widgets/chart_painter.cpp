// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/chart_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "sheet/chart_layout.h"
#include "sheet/chart_style.h"
#include "ui/utf8_text.h"

namespace tubepi {

namespace {

using sheet::chart::kStyle;
using sheet::chart::LineStyle;

// Draws a chart in layers, each over the one before: background, title, grid, frame, axis texts,
// markers, curves and legend. LayOut places the texts from the painter's own font metrics, while
// the chart supplies positions that are scaled to the plot box. The painter's state is saved on
// entry and restored on both ways out, so the caller gets its pen, font and clip back.
QColor ColourOf(sheet::chart::Colour colour) { return {colour.red, colour.green, colour.blue}; }


QRectF RectOf(const sheet::chart::Box& box) { return {box.left, box.top, box.Width(), box.Height()}; }

QPen CurvePen(LineStyle style, qreal width) {
    QPen pen(ColourOf(kStyle.curve), width);
    if (style == LineStyle::Dashed) pen.setStyle(Qt::DashLine);
    return pen;
}

}  // namespace

void PaintChart(QPainter& painter, const QRectF& area, const sheet::chart::Chart& chart) {
    painter.save();
    painter.fillRect(area, ColourOf(kStyle.background));
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(painter.font());
    const qreal line = metrics.height();
    // The callback measures with the painter's current font, so the font must be set before
    // PaintChart is called.
    const sheet::chart::Layout layout = sheet::chart::LayOut(
        chart, {area.left(), area.top(), area.right(), area.bottom()},
        {line, [&](std::string_view text) { return metrics.horizontalAdvance(FromUtf8(std::string(text))); }});
    const sheet::chart::Box& plotBox = layout.plot;
    // With no room for a plot only the background is painted; this exit needs its own restore to
    // match the save above.
    if (plotBox.Empty()) {
        painter.restore();
        return;
    }
    const QRectF plot = RectOf(plotBox);
    const auto x = [&](double unit) { return sheet::chart::PlotX(plotBox, unit); };
    const auto y = [&](double unit) { return sheet::chart::PlotY(plotBox, unit); };
    // Pen widths follow the font: a line height of 32 gives 2, and anything under 16 stays at 1.
    const qreal thin = std::max(1.0, line / 16);

    QFont titleFont = painter.font();
    titleFont.setBold(true);
    painter.setPen(ColourOf(kStyle.ink));
    // The inner save keeps the bold font to the title; the labels below use the regular one that
    // was measured.
    painter.save();
    painter.setFont(titleFont);
    painter.drawText(RectOf(layout.title), Qt::AlignCenter | Qt::TextDontClip, FromUtf8(chart.title));
    painter.restore();

    painter.setPen(QPen(ColourOf(kStyle.grid), thin));
    for (const auto& tick : chart.x.ticks) painter.drawLine(QPointF(x(tick.position), y(0)), QPointF(x(tick.position), y(1)));
    for (const auto& tick : chart.y.ticks) painter.drawLine(QPointF(x(0), y(tick.position)), QPointF(x(1), y(tick.position)));
    painter.setPen(QPen(ColourOf(kStyle.ink), thin));
    painter.drawRect(plot);
    // Layout entries point back into the chart by index, so look the text up through it instead of
    // pairing the lists by order.
    for (const auto& label : layout.xLabels) {
        painter.drawText(RectOf(label.box), Qt::AlignCenter | Qt::TextDontClip, FromUtf8(chart.x.ticks[label.index].label));
    }
    for (const auto& label : layout.yLabels) {
        painter.drawText(RectOf(label.box), Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, FromUtf8(chart.y.ticks[label.index].label));
    }
    painter.drawText(RectOf(layout.xTitle), Qt::AlignCenter | Qt::TextDontClip, FromUtf8(chart.x.title));
    const QRectF side = RectOf(layout.yTitle);
    painter.save();
    // With the origin at the box's centre and the axes turned, width and height swap: a box 20
    // wide and 200 high becomes a rectangle from (-100, -10), 200 wide and 20 high, and the title
    // reads upwards.
    painter.translate(side.center());
    painter.rotate(-90);
    painter.drawText(QRectF(-side.height() / 2, -side.width() / 2, side.height(), side.width()), Qt::AlignCenter | Qt::TextDontClip,
                     FromUtf8(chart.y.title));
    painter.restore();

    painter.setPen(QPen(ColourOf(kStyle.marker), thin * 1.5));
    for (const auto& marker : chart.markers) painter.drawLine(QPointF(x(marker.x), y(0)), QPointF(x(marker.x), y(1)));
    // The marker pen is still set, so these labels take the markers' colour.
    for (const auto& label : layout.markerLabels) {
        painter.drawText(RectOf(label.box), Qt::AlignCenter | Qt::TextDontClip, FromUtf8(chart.markers[label.index].label));
    }
    painter.save();
    // Keeps curves that run beyond the axes off the labels; the clip is dropped before the legend,
    // which need not lie inside the plot.
    painter.setClipRect(plot);
    for (const auto& polyline : chart.lines) {
        // The path starts at points[0], so an empty line must be skipped.
        if (polyline.points.empty()) continue;
        QPainterPath path(QPointF(x(polyline.points[0].x), y(polyline.points[0].y)));
        for (const auto& point : polyline.points) path.lineTo(x(point.x), y(point.y));
        painter.setPen(CurvePen(polyline.style, thin * 2));
        painter.drawPath(path);
    }
    painter.restore();
    for (const auto& entry : layout.legend) {
        painter.setPen(CurvePen(chart.legend[entry.index].style, thin * 2));
        painter.drawLine(QPointF(entry.sampleLeft, entry.y), QPointF(entry.sampleRight, entry.y));
        painter.setPen(ColourOf(kStyle.ink));
        painter.drawText(RectOf(entry.label), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, FromUtf8(chart.legend[entry.index].label));
    }
    painter.restore();
}

}  // namespace tubepi
