#include "ui/widgets/chart_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace tubepi {

namespace {

using sheet::chart::LineStyle;

const QColor kCurve(0x00, 0x00, 0x44);
const QColor kGrid(0xcc, 0xcc, 0xcc);
const QColor kMarker(0xcc, 0x00, 0x00);

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

QPen CurvePen(LineStyle style, qreal width) {
    QPen pen(kCurve, width);
    if (style == LineStyle::Dashed) pen.setStyle(Qt::DashLine);
    return pen;
}

}  // namespace

void PaintChart(QPainter& painter, const QRectF& area, const sheet::chart::Chart& chart) {
    painter.save();
    // White as on paper, whatever the desktop's colours: the chart's colours are fixed.
    painter.fillRect(area, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(painter.font());
    const qreal line = metrics.height();
    qreal widestYLabel = 0;
    for (const auto& tick : chart.y.ticks) widestYLabel = std::max(widestYLabel, metrics.horizontalAdvance(FromUtf8(tick.label)));
    // Room for the title above, the y labels and title to the left, the x labels and title below.
    const QRectF plot = area.adjusted(line * 1.6 + widestYLabel, line * 1.8, -line, -line * 2.8);
    if (plot.width() <= 0 || plot.height() <= 0) {
        painter.restore();
        return;
    }
    const auto x = [&](double unit) { return plot.left() + unit * plot.width(); };
    const auto y = [&](double unit) { return plot.bottom() - unit * plot.height(); };
    const qreal thin = std::max(1.0, line / 16);

    QFont titleFont = painter.font();
    titleFont.setBold(true);
    painter.save();
    painter.setFont(titleFont);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), line * 1.5), Qt::AlignCenter, FromUtf8(chart.title));
    painter.restore();

    painter.setPen(QPen(kGrid, thin));
    for (const auto& tick : chart.x.ticks) painter.drawLine(QPointF(x(tick.position), y(0)), QPointF(x(tick.position), y(1)));
    for (const auto& tick : chart.y.ticks) painter.drawLine(QPointF(x(0), y(tick.position)), QPointF(x(1), y(tick.position)));
    painter.setPen(QPen(Qt::black, thin));
    painter.drawRect(plot);
    for (const auto& tick : chart.x.ticks) {
        painter.drawText(QRectF(x(tick.position) - 50 * line, plot.bottom() + line * 0.2, 100 * line, line),
                         Qt::AlignHCenter | Qt::AlignTop, FromUtf8(tick.label));
    }
    for (const auto& tick : chart.y.ticks) {
        painter.drawText(QRectF(area.left(), y(tick.position) - line / 2, plot.left() - area.left() - line * 0.3, line),
                         Qt::AlignRight | Qt::AlignVCenter, FromUtf8(tick.label));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + line * 1.4, plot.width(), line), Qt::AlignCenter,
                     FromUtf8(chart.x.title));
    painter.save();
    painter.translate(area.left() + line * 0.6, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, -line / 2, plot.height(), line), Qt::AlignCenter, FromUtf8(chart.y.title));
    painter.restore();

    for (const auto& marker : chart.markers) {
        painter.setPen(QPen(kMarker, thin * 1.5));
        painter.drawLine(QPointF(x(marker.x), y(0)), QPointF(x(marker.x), y(1)));
        painter.drawText(QRectF(x(marker.x) - 100 * line - line * 0.3, plot.top() + line * 0.2, 100 * line, line),
                         Qt::AlignRight | Qt::AlignTop, FromUtf8(marker.label));
    }
    painter.save();
    painter.setClipRect(plot);
    for (const auto& polyline : chart.lines) {
        if (polyline.points.empty()) continue;
        QPainterPath path(QPointF(x(polyline.points[0].x), y(polyline.points[0].y)));
        for (const auto& point : polyline.points) path.lineTo(x(point.x), y(point.y));
        painter.setPen(CurvePen(polyline.style, thin * 2));
        painter.drawPath(path);
    }
    painter.restore();
    for (std::size_t i = 0; i < chart.legend.size(); ++i) {
        const qreal middle = plot.top() + line * (1.0 + 1.2 * static_cast<qreal>(i));
        painter.setPen(CurvePen(chart.legend[i].style, thin * 2));
        painter.drawLine(QPointF(plot.left() + line * 0.5, middle), QPointF(plot.left() + line * 2.5, middle));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(plot.left() + line * 2.8, middle - line / 2, plot.width(), line),
                         Qt::AlignLeft | Qt::AlignVCenter, FromUtf8(chart.legend[i].label));
    }
    painter.restore();
}

}  // namespace tubepi
