#include "ui/print/sheet_page.h"

#include <numeric>

#include <QFontMetricsF>
#include <QPainter>

#include "ui/widgets/chart_painter.h"

namespace tubepi {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

constexpr qreal kLargestTablePoints = 9;
constexpr qreal kSmallestTablePoints = 4;

// Each column's width at the painter's font: the widest of its heading and cells, and a gap.
std::vector<qreal> ColumnWidths(const QFontMetricsF& metrics, const SheetTable& table) {
    std::vector<qreal> widths;
    for (std::size_t c = 0; c < table.headers.size(); ++c) {
        qreal width = metrics.horizontalAdvance(FromUtf8(table.headers[c]));
        for (const auto& row : table.rows) width = std::max(width, metrics.horizontalAdvance(FromUtf8(row[c])));
        widths.push_back(width + metrics.averageCharWidth() * 1.5);
    }
    return widths;
}

qreal Sum(const std::vector<qreal>& values) { return std::accumulate(values.begin(), values.end(), qreal{0}); }

}  // namespace

void PaintSheetPage(QPainter& painter, const QRectF& area, const PrintPage& page) {
    painter.save();
    QFont font = painter.font();
    font.setPointSizeF(kLargestTablePoints + 1);
    QFont title = font;
    title.setBold(true);
    title.setPointSizeF(kLargestTablePoints * 1.5);
    painter.setFont(title);
    qreal top = area.top();
    const qreal titleHeight = QFontMetricsF(title, painter.device()).height();
    painter.drawText(QRectF(area.left(), top, area.width(), titleHeight), Qt::AlignLeft, FromUtf8(page.title));
    top += titleHeight * 1.5;

    painter.setFont(font);
    const QFontMetricsF inputMetrics(font, painter.device());
    qreal labelWidth = 0;
    for (const auto& input : page.inputs) labelWidth = std::max(labelWidth, inputMetrics.horizontalAdvance(FromUtf8(input.label)));
    for (const auto& input : page.inputs) {
        painter.drawText(QPointF(area.left(), top + inputMetrics.ascent()), FromUtf8(input.label));
        painter.drawText(QPointF(area.left() + labelWidth + inputMetrics.averageCharWidth() * 2, top + inputMetrics.ascent()),
                         FromUtf8(input.value));
        top += inputMetrics.height();
    }
    top += inputMetrics.height();

    QFont tableFont = font;
    tableFont.setPointSizeF(kLargestTablePoints);
    std::vector<qreal> widths = ColumnWidths(QFontMetricsF(tableFont, painter.device()), page.table);
    while (Sum(widths) > area.width() && tableFont.pointSizeF() > kSmallestTablePoints) {
        tableFont.setPointSizeF(tableFont.pointSizeF() - 0.5);
        widths = ColumnWidths(QFontMetricsF(tableFont, painter.device()), page.table);
    }
    painter.setFont(tableFont);
    const QFontMetricsF tableMetrics(tableFont, painter.device());
    const auto row = [&](const std::vector<std::string>& cells) {
        qreal left = area.left();
        for (std::size_t c = 0; c < cells.size(); ++c) {
            painter.drawText(QRectF(left, top, widths[c] - tableMetrics.averageCharWidth(), tableMetrics.height()),
                             Qt::AlignRight | Qt::AlignVCenter, FromUtf8(cells[c]));
            left += widths[c];
        }
        top += tableMetrics.height() * 1.2;
    };
    row(page.table.headers);
    painter.drawLine(QPointF(area.left(), top), QPointF(area.left() + std::min(Sum(widths), area.width()), top));
    for (const auto& cells : page.table.rows) row(cells);
    for (const std::string& note : page.table.notes) {
        painter.drawText(QPointF(area.left(), top + tableMetrics.ascent()), FromUtf8(note));
        top += tableMetrics.height();
    }
    top += tableMetrics.height();

    painter.setFont(font);
    const qreal chartHeight = std::min(area.bottom() - top, area.width() * 0.45);
    if (chartHeight > 0) PaintChart(painter, QRectF(area.left(), top, area.width(), chartHeight), page.chart);
    painter.restore();
}

}  // namespace tubepi
