// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/chart_painter.h"

#include <string_view>
#include <vector>

#include "sheet/chart_layout.h"
#include "sheet/chart_style.h"
#include "win32/dpi.h"
#include "win32/wide_text.h"

namespace tubepi::win32 {

namespace {

using sheet::chart::Box;
using sheet::chart::Chart;
using sheet::chart::Layout;
using sheet::chart::LineStyle;
using sheet::chart::PlotX;
using sheet::chart::PlotY;

using sheet::chart::kStyle;

// Draws a chart with GDI in layers. PaintChart measures text in the given font, has LayOut place
// the boxes from those measures, then paints grid, titles, markers, curves and legend, later
// layers over earlier ones. Plot turns chart positions into pixels for grid, markers and curves
// alike, which keeps them aligned. The layers share the context's state: they write in the font
// PaintChart selected, and the titles take the ink colour that the grid layer set, so the order of
// the calls matters.
constexpr COLORREF Gdi(sheet::chart::Colour colour) { return RGB(colour.red, colour.green, colour.blue); }

// Selects a GDI object for the scope and deletes it afterwards.
class Selected {
public:
    Selected(HDC context, HGDIOBJ object) : context_(context), object_(object), old_(SelectObject(context, object)) {}
    ~Selected() {
        // GDI objects should not be deleted while selected, so the old one goes back first. Nested
        // scopes unwind in reverse, each restoring what it found.
        SelectObject(context_, old_);
        DeleteObject(object_);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC context_;
    HGDIOBJ object_;
    HGDIOBJ old_;
};

// The caller owns the returned pen; handing it to Selected takes care of its deletion.
HPEN LinePen(LineStyle style, int width, COLORREF colour) {
    const LOGBRUSH brush{BS_SOLID, colour, 0};
    // A cosmetic dashed pen is one pixel wide at most; a geometric one keeps its width.
    const DWORD dashes = style == LineStyle::Dashed ? PS_DASH : PS_SOLID;
    return ExtCreatePen(PS_GEOMETRIC | dashes | PS_ENDCAP_FLAT | PS_JOIN_ROUND, static_cast<DWORD>(width), &brush, 0,
                        nullptr);
}

// FillRect or FrameRect in a colour of the style.
void Fill(HDC context, const RECT& rect, sheet::chart::Colour colour, int (WINAPI* fill)(HDC, const RECT*, HBRUSH)) {
    HBRUSH brush = CreateSolidBrush(Gdi(colour));
    fill(context, &rect, brush);
    DeleteObject(brush);
}

// Rounds to the nearest pixel, halves away from zero. The cast cuts towards zero, so the half must
// carry the value's sign: 2.5 becomes 3.0 and gives 3, and -2.7 becomes -3.2 and gives -3, where
// adding 0.5 would give -2.
int Px(double value) { return static_cast<int>(value + (value < 0 ? -0.5 : 0.5)); }

RECT RectOf(const Box& box) { return {Px(box.left), Px(box.top), Px(box.right), Px(box.bottom)}; }

// A text in its box: centred, or held at its left or right edge.
void Text(HDC context, const Box& box, UINT align, const std::string& utf8) {
    std::wstring text = Widen(utf8);
    RECT rect = RectOf(box);
    // Vertical centring works only together with the single-line flag. Without DT_NOPREFIX an
    // ampersand in a label would vanish and underline the next character.
    DrawTextW(context, text.data(), static_cast<int>(text.size()), &rect,
              align | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
}

// LineTo leaves out the end point: with a one-pixel pen, a segment from y 0 to y 50 covers rows 0
// to 49.
void Segment(HDC context, int x1, int y1, int x2, int y2) {
    MoveToEx(context, x1, y1, nullptr);
    LineTo(context, x2, y2);
}

// Keeps the exact box beside the rounded one. Positions are mapped through the exact box and
// rounded once, so that rounding errors do not add up.
class Plot {
public:
    explicit Plot(const Box& plot) : plot_(plot), area_(RectOf(plot)) {}

    const RECT& Area() const { return area_; }
    int X(double unit) const { return Px(PlotX(plot_, unit)); }
    int Y(double unit) const { return Px(PlotY(plot_, unit)); }

private:
    Box plot_;
    RECT area_;
};

void PaintGrid(HDC context, const Plot& plot, const Chart& chart, const Layout& layout) {
    const RECT& area = plot.Area();
    {
        const Selected pen(context, CreatePen(PS_SOLID, 1, Gdi(kStyle.grid)));
        for (const auto& tick : chart.x.ticks) Segment(context, plot.X(tick.position), area.top, plot.X(tick.position), area.bottom);
        for (const auto& tick : chart.y.ticks) Segment(context, area.left, plot.Y(tick.position), area.right, plot.Y(tick.position));
    }
    // FrameRect excludes the right and bottom edges of its rectangle; with area.right at 400 the
    // frame's right is 401 and its last column is 400. Drawn after the grid, it covers grid lines
    // that fall on the border.
    const RECT frame{area.left, area.top, area.right + 1, area.bottom + 1};
    Fill(context, frame, kStyle.ink, FrameRect);
    SetTextColor(context, Gdi(kStyle.ink));
    // A label's index leads back to its tick, so the text comes from the chart and only the place
    // from the layout.
    for (const auto& label : layout.xLabels) Text(context, label.box, DT_CENTER, chart.x.ticks[label.index].label);
    for (const auto& label : layout.yLabels) Text(context, label.box, DT_RIGHT, chart.y.ticks[label.index].label);
}

void PaintTitles(HDC context, const Chart& chart, const Layout& layout, HFONT font) {
    LOGFONTW face{};
    // Reads the font's description, so that the bold and the turned fonts keep its face and size.
    GetObjectW(font, sizeof face, &face);
    {
        LOGFONTW bold = face;
        bold.lfWeight = FW_BOLD;
        const Selected titleFont(context, CreateFontIndirectW(&bold));
        Text(context, layout.title, DT_CENTER, chart.title);
    }
    Text(context, layout.xTitle, DT_CENTER, chart.x.title);
    LOGFONTW upright = face;
    // Angles are in tenths of a degree, so 900 is a quarter turn anticlockwise. Both fields are
    // set because GDI's default graphics mode expects them to be equal.
    upright.lfEscapement = upright.lfOrientation = 900;
    const Selected sideways(context, CreateFontIndirectW(&upright));
    // Turned, the text's top faces the left edge of its box.
    const std::wstring title = Widen(chart.y.title);
    SetTextAlign(context, TA_CENTER | TA_TOP);
    // With centred alignment the given point is the middle of the text: a box from 40 to 240 puts
    // it at y 140.
    TextOutW(context, Px(layout.yTitle.left), Px((layout.yTitle.top + layout.yTitle.bottom) / 2), title.c_str(),
             static_cast<int>(title.size()));
    // DrawTextW needs left and top alignment, so this must be restored before the marker and
    // legend labels are drawn.
    SetTextAlign(context, TA_LEFT | TA_TOP);
}

void PaintMarkers(HDC context, const Plot& plot, const Chart& chart, const Layout& layout, UINT dpi) {
    const RECT& area = plot.Area();
    const Selected pen(context, CreatePen(PS_SOLID, Scaled(1, dpi), Gdi(kStyle.marker)));
    SetTextColor(context, Gdi(kStyle.marker));
    for (const auto& marker : chart.markers) Segment(context, plot.X(marker.x), area.top, plot.X(marker.x), area.bottom);
    for (const auto& label : layout.markerLabels) Text(context, label.box, DT_CENTER, chart.markers[label.index].label);
}

void PaintLines(HDC context, const Plot& plot, const Chart& chart, UINT dpi) {
    const RECT& area = plot.Area();
    // Nothing drawn outside the plot, however far a curve runs.
    SaveDC(context);
    // A clip rectangle also excludes its right and bottom edges; the extra pixel lets a curve show
    // on the frame's last column and row.
    IntersectClipRect(context, area.left, area.top, area.right + 1, area.bottom + 1);
    for (const auto& line : chart.lines) {
        std::vector<POINT> points;
        points.reserve(line.points.size());
        for (const auto& point : line.points) points.push_back({plot.X(point.x), plot.Y(point.y)});
        const Selected pen(context, LinePen(line.style, Scaled(2, dpi), Gdi(kStyle.curve)));
        // One call for the whole curve lets the pen round the joins and carry its dashes on across
        // points, where separate segments would start the pattern anew. Fewer than two points draw
        // nothing.
        Polyline(context, points.data(), static_cast<int>(points.size()));
    }
    RestoreDC(context, -1);
}

void PaintLegend(HDC context, const Chart& chart, const Layout& layout, UINT dpi) {
    SetTextColor(context, Gdi(kStyle.ink));
    for (const auto& entry : layout.legend) {
        {
            // Same width and colour as the curves' pens, so that the sample looks like the line it
            // explains.
            const Selected pen(context, LinePen(chart.legend[entry.index].style, Scaled(2, dpi), Gdi(kStyle.curve)));
            Segment(context, Px(entry.sampleLeft), Px(entry.y), Px(entry.sampleRight), Px(entry.y));
        }
        Text(context, entry.label, DT_LEFT, chart.legend[entry.index].label);
    }
}

}  // namespace

void PaintChart(HDC context, const RECT& box, const Chart& chart, HFONT font, UINT dpi) {
    Fill(context, box, kStyle.background, FillRect);
    // Must come before any measuring, since GDI reports the metrics and extents of the selected
    // font. The font stays the caller's: it is deselected at the end, not deleted.
    const HGDIOBJ oldFont = SelectObject(context, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    const auto width = [context](std::string_view utf8) {
        const std::wstring text = Widen(utf8);
        SIZE size{};
        GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &size);
        return static_cast<double>(size.cx);
    };
    const Box area{static_cast<double>(box.left), static_cast<double>(box.top), static_cast<double>(box.right),
                   static_cast<double>(box.bottom)};
    const Layout layout = LayOut(chart, area, {static_cast<double>(metrics.tmHeight), width});
    // When the layout leaves no room for a plot, only the background is painted.
    if (!layout.plot.Empty()) {
        const Plot plot(layout.plot);
        // Otherwise each text would fill the area behind it with the background colour and blot
        // out lines beneath.
        SetBkMode(context, TRANSPARENT);
        PaintGrid(context, plot, chart, layout);
        PaintTitles(context, chart, layout, font);
        PaintMarkers(context, plot, chart, layout, dpi);
        PaintLines(context, plot, chart, dpi);
        PaintLegend(context, chart, layout, dpi);
    }
    SelectObject(context, oldFont);
}

}  // namespace tubepi::win32
