// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/sheet_page.h"

#include <algorithm>
#include <numeric>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include "ui/utf8_text.h"
#include "ui/widgets/chart_painter.h"

namespace tubepi {

namespace {

// The HTML page's type sizes, in points.
constexpr qreal kTitlePoints = 13;
constexpr qreal kHeadingPoints = 10;
constexpr qreal kBodyPoints = 9;
constexpr qreal kTablePoints = 7.5;
constexpr qreal kLeastPoints = 7;
// Room beside a cell's text, and the rules' width, in millimetres.
constexpr qreal kCellPaddingMm = 1;
constexpr qreal kRuleMm = 0.2;
// The chart is at most this part of the width high.
constexpr qreal kChartAspect = 0.45;
// The chart painter measures its type in screen pixels: 96 of them an inch.
constexpr qreal kScreenDpi = 96;
const QColor kRule(0x88, 0x88, 0x88);
const QColor kHeadingShade(0xee, 0xee, 0xee);

qreal Sum(const std::vector<qreal>& values) { return std::accumulate(values.begin(), values.end(), qreal{0}); }

// Paints down the page from its top, as the HTML page flows.
class PageFlow {
public:
    PageFlow(QPainter& painter, const QRectF& area) : painter_(painter), area_(area), top_(area.top()) {}

    void Title(const std::string& text) {
        const QFont font = Font(kTitlePoints, true);
        Line(font, text);
        top_ += Mm(2);
    }

    // Two inputs a row, each a label and its value, as the page's inputs table.
    void Inputs(const std::vector<sheet::LabelledValue>& inputs) {
        const QFont font = Font(kBodyPoints);
        const QFontMetricsF metrics(font, painter_.device());
        qreal widths[4] = {};
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const std::size_t pair = 2 * (i % 2);
            widths[pair] = std::max(widths[pair], metrics.horizontalAdvance(FromUtf8(inputs[i].label)));
            widths[pair + 1] = std::max(widths[pair + 1], metrics.horizontalAdvance(FromUtf8(inputs[i].value)));
        }
        const qreal gap = Mm(2);
        const qreal secondPair = area_.left() + widths[0] + widths[1] + 2 * gap + Mm(8);
        painter_.setFont(font);
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const qreal left = i % 2 == 0 ? area_.left() : secondPair;
            const qreal baseline = top_ + metrics.ascent();
            painter_.drawText(QPointF(left, baseline), FromUtf8(inputs[i].label));
            painter_.drawText(QPointF(left + widths[2 * (i % 2)] + gap, baseline), FromUtf8(inputs[i].value));
            if (i % 2 == 1 || i + 1 == inputs.size()) top_ += metrics.height();
        }
        top_ += Mm(1);
    }

    // The heading, the table across the width with each heading's unit on a line of its own, the
    // notes below. The type is made smaller, down to the least, until the table fits the width.
    void Table(const sheet::BandTable& table) {
        top_ += Mm(2.5);
        Line(Font(kHeadingPoints, true), table.title);
        top_ += Mm(1);
        QFont font = Font(kTablePoints);
        std::vector<qreal> widths = ColumnWidths(font, table);
        if (Sum(widths) > area_.width()) {
            font = Font(kLeastPoints);
            widths = ColumnWidths(font, table);
        }
        // The room left goes to every column alike, as the page's table spans the width.
        const qreal spare = std::max(area_.width() - Sum(widths), qreal{0}) / static_cast<qreal>(widths.size());
        for (qreal& width : widths) width += spare;

        const QFontMetricsF metrics(font, painter_.device());
        const qreal padding = Mm(kCellPaddingMm);
        const qreal headingHeight = 2 * metrics.height() + Mm(0.4);
        const qreal rowHeight = metrics.height() + Mm(0.4);
        const qreal width = std::min(Sum(widths), area_.width());
        painter_.fillRect(QRectF(area_.left(), top_, width, headingHeight), kHeadingShade);
        painter_.setFont(font);
        qreal left = area_.left();
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const QRectF cell(left + padding, top_, widths[c] - 2 * padding, headingHeight);
            const QString heading = FromUtf8(table.columns[c].name)
                                    + (table.columns[c].unit.empty() ? QString() : "\n" + FromUtf8(table.columns[c].unit));
            painter_.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, heading);
            left += widths[c];
        }
        const qreal tableTop = top_;
        top_ += headingHeight;
        for (const auto& row : table.rows) {
            left = area_.left();
            for (std::size_t c = 0; c < row.size(); ++c) {
                painter_.drawText(QRectF(left + padding, top_, widths[c] - 2 * padding, rowHeight),
                                  Qt::AlignRight | Qt::AlignVCenter, FromUtf8(row[c]));
                left += widths[c];
            }
            top_ += rowHeight;
        }
        Rules(QRectF(area_.left(), tableTop, width, top_ - tableTop), widths, headingHeight, rowHeight);
        top_ += Mm(0.5);
        const QFont noteFont = Font(kLeastPoints);
        for (const std::string& note : table.notes) Wrapped(noteFont, note);
    }

    // The chart in the height left, no higher than its share of the width.
    void Chart(const sheet::chart::Chart& chart) {
        top_ += Mm(3);
        const qreal height = std::min(area_.bottom() - top_, area_.width() * kChartAspect);
        if (height <= 0) return;
        // In screen pixels the chart painter's measures of its type hold on any device.
        const qreal scale = painter_.device()->logicalDpiY() / kScreenDpi;
        painter_.save();
        painter_.translate(area_.left(), top_);
        painter_.scale(scale, scale);
        QFont font = painter_.font();
        font.setPixelSize(qRound(kBodyPoints * kScreenDpi / 72));
        painter_.setFont(font);
        PaintChart(painter_, QRectF(0, 0, area_.width() / scale, height / scale), chart);
        painter_.restore();
        top_ += height;
    }

private:
    QFont Font(qreal points, bool bold = false) const {
        QFont font = painter_.font();
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }

    qreal Mm(qreal millimetres) const { return millimetres * painter_.device()->logicalDpiY() / 25.4; }

    void Line(const QFont& font, const std::string& text) {
        const QFontMetricsF metrics(font, painter_.device());
        painter_.setFont(font);
        painter_.drawText(QPointF(area_.left(), top_ + metrics.ascent()), FromUtf8(text));
        top_ += metrics.height();
    }

    void Wrapped(const QFont& font, const std::string& text) {
        painter_.setFont(font);
        const QRectF room(area_.left(), top_, area_.width(), area_.bottom() - top_);
        QRectF used;
        painter_.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, FromUtf8(text), &used);
        top_ += used.height();
    }

    // Each column's width: the widest of its heading's two lines and its cells, and padding.
    std::vector<qreal> ColumnWidths(const QFont& font, const sheet::BandTable& table) const {
        const QFontMetricsF metrics(font, painter_.device());
        std::vector<qreal> widths;
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            qreal width = std::max(metrics.horizontalAdvance(FromUtf8(table.columns[c].name)),
                                   metrics.horizontalAdvance(FromUtf8(table.columns[c].unit)));
            for (const auto& row : table.rows) width = std::max(width, metrics.horizontalAdvance(FromUtf8(row[c])));
            widths.push_back(width + 2 * Mm(kCellPaddingMm));
        }
        return widths;
    }

    void Rules(const QRectF& box, const std::vector<qreal>& widths, qreal headingHeight, qreal rowHeight) {
        painter_.save();
        painter_.setPen(QPen(kRule, Mm(kRuleMm)));
        painter_.drawRect(box);
        qreal x = box.left();
        for (std::size_t c = 0; c + 1 < widths.size(); ++c) {
            x += widths[c];
            painter_.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
        }
        for (qreal y = box.top() + headingHeight; y < box.bottom() - rowHeight / 2; y += rowHeight) {
            painter_.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
        }
        painter_.restore();
    }

    QPainter& painter_;
    QRectF area_;
    qreal top_;
};

}  // namespace

QMarginsF SheetPageMargins() { return {12, 12, 12, 12}; }

void PaintSheetPage(QPainter& painter, const QRectF& area, const PrintPage& page) {
    painter.save();
    PageFlow flow(painter, area);
    flow.Title(page.title);
    flow.Inputs(page.inputs);
    for (const sheet::BandTable& table : page.tables) flow.Table(table);
    flow.Chart(page.chart);
    painter.restore();
}

}  // namespace tubepi
