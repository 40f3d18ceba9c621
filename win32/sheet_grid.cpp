// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/sheet_grid.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "win32/dpi.h"
#include "win32/wide_text.h"

namespace tubepi::win32 {

namespace {

// Pixels at 96 dpi.
constexpr int kMargin = 8;
constexpr int kGap = 6;
constexpr int kLeastFieldWidth = 64;
// Beyond their texts: a button's frame and a drop-down's arrow.
constexpr int kButtonPadding = 24;
constexpr int kChoicePadding = 36;
// A notice has room for a line more than its text holds, for a line that wraps, and for two
// at the least.
constexpr int kNoticeLines = 2;
// Of the height the table and the chart share, the table's part in percent.
constexpr int kTablePercent = 45;

bool Stretches(int row) { return row == kSheetTableRow || row == kSheetChartRow; }

SIZE TextSize(HDC context, std::string_view utf8) {
    const std::wstring text = Widen(utf8.empty() ? "M" : utf8);
    SIZE size{};
    GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

// Edges from the first one on, each size followed by a gap.
std::vector<int> Edges(int first, const std::vector<int>& sizes, int gap) {
    std::vector<int> edges{first};
    for (const int size : sizes) edges.push_back(edges.back() + size + gap);
    return edges;
}

}  // namespace

WantedSizes WantedSizesOf(const std::vector<SheetControl>& controls, HDC context, UINT dpi) {
    WantedSizes wanted;
    for (const SheetControl& control : controls) {
        const auto rows = static_cast<std::size_t>(control.place.row + control.place.rowSpan);
        wanted.rowHeights.resize(std::max(wanted.rowHeights.size(), rows), 0);
    }
    wanted.columnWidths.assign(kSheetGridColumns, 0);
    const int lineHeight = static_cast<int>(TextSize(context, "").cy);
    for (const SheetControl& control : controls) {
        int width = 0;
        int height = Scaled(kLineControlHeight, dpi);
        switch (control.kind) {
            case SheetControlKind::Label:
                width = static_cast<int>(TextSize(context, control.text).cx);
                height = lineHeight;
                break;
            case SheetControlKind::NumberField:
                width = Scaled(kLeastFieldWidth, dpi);
                break;
            case SheetControlKind::Choice:
                for (const std::string& item : control.items) {
                    width = std::max(width, static_cast<int>(TextSize(context, item).cx) + Scaled(kChoicePadding, dpi));
                }
                break;
            case SheetControlKind::Button:
                width = static_cast<int>(TextSize(context, control.text).cx) + Scaled(kButtonPadding, dpi);
                break;
            case SheetControlKind::Notice:
                height = std::max(kNoticeLines, static_cast<int>(std::ranges::count(control.text, '\n')) + 2) * lineHeight;
                break;
            case SheetControlKind::Table:
            case SheetControlKind::Chart:
                height = 0;
                break;
        }
        if (control.place.rowSpan == 1 && !Stretches(control.place.row)) {
            int& row = wanted.rowHeights[static_cast<std::size_t>(control.place.row)];
            row = std::max(row, height);
        }
        const int span = std::max(control.place.columnSpan, 1);
        for (int column = control.place.column; column < std::min(control.place.column + span, kSheetGridColumns);
             ++column) {
            int& wantedWidth = wanted.columnWidths[static_cast<std::size_t>(column)];
            wantedWidth = std::max(wantedWidth, (width + span - 1) / span);
        }
    }
    return wanted;
}

SheetGrid::SheetGrid(SIZE clientArea, UINT dpi, const WantedSizes& wanted) : gap_(Scaled(kGap, dpi)) {
    const int margin = Scaled(kMargin, dpi);
    const int rows = static_cast<int>(wanted.rowHeights.size());

    std::vector<int> heights = wanted.rowHeights;
    const int fixed = std::accumulate(heights.begin(), heights.end(), 0);
    const int spare = std::max(static_cast<int>(clientArea.cy) - 2 * margin - (rows - 1) * gap_ - fixed, 0);
    const int tableHeight = spare * kTablePercent / 100;
    if (kSheetTableRow < rows) heights[kSheetTableRow] = tableHeight;
    if (kSheetChartRow < rows) heights[kSheetChartRow] = spare - tableHeight;
    rowEdges_ = Edges(margin, heights, gap_);

    // Wider than wanted, the room left goes in proportion to what each column wants; narrower,
    // each shrinks in proportion: both are the wanted widths scaled by available / wanted.
    const int available =
        std::max(static_cast<int>(clientArea.cx) - 2 * margin - (kSheetGridColumns - 1) * gap_, 0);
    const long long total =
        std::max(std::accumulate(wanted.columnWidths.begin(), wanted.columnWidths.end(), 0LL), 1LL);
    std::vector<int> widths;
    long long wantedBefore = 0;
    int given = 0;
    for (const int width : wanted.columnWidths) {
        wantedBefore += width;
        const auto upTo = static_cast<int>(available * wantedBefore / total);
        widths.push_back(upTo - given);
        given = upTo;
    }
    columnEdges_ = Edges(margin, widths, gap_);
}

RECT SheetGrid::CellBox(const GridPlace& place) const {
    const auto lastRow = static_cast<std::size_t>(std::min<int>(place.row + place.rowSpan, rowEdges_.size() - 1));
    const auto lastColumn =
        static_cast<std::size_t>(std::min<int>(place.column + place.columnSpan, columnEdges_.size() - 1));
    // Each edge past the first holds the gap after its cell.
    return {columnEdges_[static_cast<std::size_t>(place.column)], rowEdges_[static_cast<std::size_t>(place.row)],
            columnEdges_[lastColumn] - gap_, rowEdges_[lastRow] - gap_};
}

}  // namespace tubepi::win32
