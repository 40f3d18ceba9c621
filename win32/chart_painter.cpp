#include "win32/chart_painter.h"

#include <vector>

#include "win32/dpi.h"
#include "win32/wide_text.h"

namespace tubepi::win32 {

namespace {

using sheet::chart::Chart;
using sheet::chart::LineStyle;

constexpr COLORREF kGrid = RGB(0xcc, 0xcc, 0xcc);
constexpr COLORREF kInk = RGB(0x00, 0x00, 0x44);
constexpr COLORREF kMarker = RGB(0xcc, 0x00, 0x00);

// Selects a GDI object for the scope and deletes it afterwards.
class Selected {
public:
    Selected(HDC context, HGDIOBJ object) : context_(context), object_(object), old_(SelectObject(context, object)) {}
    ~Selected() {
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

HPEN LinePen(LineStyle style, int width, COLORREF colour) {
    const LOGBRUSH brush{BS_SOLID, colour, 0};
    // A cosmetic dashed pen is one pixel wide at most; a geometric one keeps its width.
    const DWORD dashes = style == LineStyle::Dashed ? PS_DASH : PS_SOLID;
    return ExtCreatePen(PS_GEOMETRIC | dashes | PS_ENDCAP_FLAT | PS_JOIN_ROUND, static_cast<DWORD>(width), &brush, 0,
                        nullptr);
}

class Plot {
public:
    Plot(const RECT& box, UINT dpi)
        : area_{box.left + Scaled(64, dpi), box.top + Scaled(30, dpi), box.right - Scaled(16, dpi),
                box.bottom - Scaled(44, dpi)} {}

    const RECT& Area() const { return area_; }
    bool Empty() const { return area_.right <= area_.left || area_.bottom <= area_.top; }
    int X(double unit) const { return area_.left + static_cast<int>(unit * (area_.right - area_.left) + 0.5); }
    int Y(double unit) const { return area_.bottom - static_cast<int>(unit * (area_.bottom - area_.top) + 0.5); }

private:
    RECT area_;
};

void Text(HDC context, int x, int y, UINT align, const std::string& utf8) {
    const std::wstring text = Widen(utf8);
    SetTextAlign(context, align);
    TextOutW(context, x, y, text.c_str(), static_cast<int>(text.size()));
}

void Segment(HDC context, int x1, int y1, int x2, int y2) {
    MoveToEx(context, x1, y1, nullptr);
    LineTo(context, x2, y2);
}

void PaintGrid(HDC context, const Plot& plot, const Chart& chart, UINT dpi) {
    const RECT& area = plot.Area();
    {
        const Selected pen(context, CreatePen(PS_SOLID, 1, kGrid));
        for (const auto& tick : chart.x.ticks) Segment(context, plot.X(tick.position), area.top, plot.X(tick.position), area.bottom);
        for (const auto& tick : chart.y.ticks) Segment(context, area.left, plot.Y(tick.position), area.right, plot.Y(tick.position));
    }
    const RECT frame{area.left, area.top, area.right + 1, area.bottom + 1};
    FrameRect(context, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetTextColor(context, RGB(0, 0, 0));
    for (const auto& tick : chart.x.ticks) Text(context, plot.X(tick.position), area.bottom + Scaled(4, dpi), TA_CENTER | TA_TOP, tick.label);
    for (const auto& tick : chart.y.ticks) {
        Text(context, area.left - Scaled(5, dpi), plot.Y(tick.position) - Scaled(7, dpi), TA_RIGHT | TA_TOP, tick.label);
    }
}

void PaintTitles(HDC context, const RECT& box, const Plot& plot, const Chart& chart, HFONT font, UINT dpi) {
    const RECT& area = plot.Area();
    LOGFONTW face{};
    GetObjectW(font, sizeof face, &face);
    {
        LOGFONTW bold = face;
        bold.lfWeight = FW_BOLD;
        const Selected titleFont(context, CreateFontIndirectW(&bold));
        Text(context, (box.left + box.right) / 2, box.top + Scaled(6, dpi), TA_CENTER | TA_TOP, chart.title);
    }
    Text(context, (area.left + area.right) / 2, area.bottom + Scaled(22, dpi), TA_CENTER | TA_TOP, chart.x.title);
    LOGFONTW upright = face;
    upright.lfEscapement = upright.lfOrientation = 900;
    const Selected sideways(context, CreateFontIndirectW(&upright));
    Text(context, box.left + Scaled(4, dpi), (area.top + area.bottom) / 2, TA_CENTER | TA_TOP, chart.y.title);
}

void PaintMarkers(HDC context, const Plot& plot, const Chart& chart, UINT dpi) {
    const RECT& area = plot.Area();
    const Selected pen(context, CreatePen(PS_SOLID, Scaled(1, dpi), kMarker));
    SetTextColor(context, kMarker);
    for (const auto& marker : chart.markers) {
        Segment(context, plot.X(marker.x), area.top, plot.X(marker.x), area.bottom);
        Text(context, plot.X(marker.x) - Scaled(3, dpi), area.top + Scaled(3, dpi), TA_RIGHT | TA_TOP, marker.label);
    }
}

void PaintLines(HDC context, const Plot& plot, const Chart& chart, UINT dpi) {
    const RECT& area = plot.Area();
    // Nothing drawn outside the plot, however far a curve runs.
    SaveDC(context);
    IntersectClipRect(context, area.left, area.top, area.right + 1, area.bottom + 1);
    for (const auto& line : chart.lines) {
        std::vector<POINT> points;
        points.reserve(line.points.size());
        for (const auto& point : line.points) points.push_back({plot.X(point.x), plot.Y(point.y)});
        const Selected pen(context, LinePen(line.style, Scaled(2, dpi), kInk));
        Polyline(context, points.data(), static_cast<int>(points.size()));
    }
    RestoreDC(context, -1);
}

void PaintLegend(HDC context, const Plot& plot, const Chart& chart, UINT dpi) {
    const RECT& area = plot.Area();
    SetTextColor(context, RGB(0, 0, 0));
    for (std::size_t i = 0; i < chart.legend.size(); ++i) {
        const int y = area.top + Scaled(14 + 18 * static_cast<int>(i), dpi);
        {
            const Selected pen(context, LinePen(chart.legend[i].style, Scaled(2, dpi), kInk));
            Segment(context, area.left + Scaled(10, dpi), y, area.left + Scaled(46, dpi), y);
        }
        Text(context, area.left + Scaled(52, dpi), y - Scaled(7, dpi), TA_LEFT | TA_TOP, chart.legend[i].label);
    }
}

}  // namespace

void PaintChart(HDC context, const RECT& box, const Chart& chart, HFONT font, UINT dpi) {
    const Plot plot(box, dpi);
    if (plot.Empty()) return;
    const HGDIOBJ oldFont = SelectObject(context, font);
    SetBkMode(context, TRANSPARENT);
    PaintGrid(context, plot, chart, dpi);
    PaintTitles(context, box, plot, chart, font, dpi);
    PaintMarkers(context, plot, chart, dpi);
    PaintLines(context, plot, chart, dpi);
    PaintLegend(context, plot, chart, dpi);
    SelectObject(context, oldFont);
}

}  // namespace tubepi::win32
