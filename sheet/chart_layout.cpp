// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/chart_layout.h"

#include <algorithm>
#include <optional>

namespace tubepi::sheet::chart {

namespace {

// Distances in lines of text.
constexpr double kGap = 0.3;
constexpr double kRow = 1.2;
constexpr double kSample = 2.0;

struct Segment {
    double x1, y1, x2, y2;
};

// Whether the segment meets the box: the segment clipped to the box's four sides keeps a part.
bool Meets(const Segment& s, const Box& box) {
    double from = 0;
    double to = 1;
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    const double sides[4][2] = {{-dx, s.x1 - box.left}, {dx, box.right - s.x1}, {-dy, s.y1 - box.top}, {dy, box.bottom - s.y1}};
    for (const auto& [p, q] : sides) {
        if (p == 0) {
            if (q < 0) return false;
            continue;
        }
        const double t = q / p;
        if (p < 0) from = std::max(from, t);
        else to = std::min(to, t);
        if (from > to) return false;
    }
    return true;
}

// The lines across the plot that no text may cover: the curves and the markers.
std::vector<Segment> LinesOf(const Chart& chart, const Box& plot) {
    std::vector<Segment> lines;
    for (const Polyline& line : chart.lines) {
        for (std::size_t i = 1; i < line.points.size(); ++i) {
            const Point& a = line.points[i - 1];
            const Point& b = line.points[i];
            lines.push_back({PlotX(plot, a.x), PlotY(plot, a.y), PlotX(plot, b.x), PlotY(plot, b.y)});
        }
    }
    for (const Marker& marker : chart.markers) {
        lines.push_back({PlotX(plot, marker.x), plot.top, PlotX(plot, marker.x), plot.bottom});
    }
    return lines;
}

bool Inside(const Box& inner, const Box& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top
           && inner.bottom <= outer.bottom;
}

bool OverlapsAny(const Box& box, const std::vector<PlacedLabel>& labels) {
    return std::any_of(labels.begin(), labels.end(), [&](const PlacedLabel& label) { return box.Overlaps(label.box); });
}

Box Widened(const Box& box, double by) { return {box.left - by, box.top - by, box.right + by, box.bottom + by}; }

// Tick labels in order along their axis; one that would come too near a shown one, or leave the
// area, is left out.
void ThinnedLabels(const std::vector<Tick>& ticks, const std::function<Box(const Tick&)>& boxOf, const Box& area,
                   double gap, std::vector<PlacedLabel>& shown, const std::vector<PlacedLabel>& others) {
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const Box box = boxOf(ticks[i]);
        if (!Inside(box, area) || OverlapsAny(Widened(box, gap), shown) || OverlapsAny(box, others)) continue;
        shown.push_back({i, box});
    }
}

// A harmonic's label goes left of its marker, or right where there is no room; crossed by no
// other marker, and a row lower where it would meet another label.
void PlaceMarkerLabels(const Chart& chart, const TextMeasure& measure, Layout& layout) {
    const double line = measure.line;
    const Box& plot = layout.plot;
    const Box room{plot.left + kGap * line, plot.top, plot.right - kGap * line, plot.bottom - kGap * line};
    for (std::size_t i = 0; i < chart.markers.size(); ++i) {
        const double x = PlotX(plot, chart.markers[i].x);
        const double width = measure.width(chart.markers[i].label);
        for (const double left : {x - kGap * line - width, x + kGap * line}) {
            const auto crossed = [&](const Marker& other) {
                const double otherX = PlotX(plot, other.x);
                return otherX > left - kGap * line && otherX < left + width + kGap * line;
            };
            if (left < room.left || left + width > room.right) continue;
            if (std::any_of(chart.markers.begin(), chart.markers.end(), crossed)) continue;
            Box box{left, plot.top + kGap * line, left + width, plot.top + (kGap + 1) * line};
            while (OverlapsAny(box, layout.markerLabels)) box = {box.left, box.top + line, box.right, box.bottom + line};
            if (box.bottom <= room.bottom) layout.markerLabels.push_back({i, box});
            break;
        }
    }
}

// The legend's entries one under another from the top left corner, or side by side.
std::vector<PlacedLegendEntry> LegendAt(const Chart& chart, const TextMeasure& measure, double left, double top,
                                        bool sideBySide) {
    const double line = measure.line;
    std::vector<PlacedLegendEntry> entries;
    double x = left;
    double y = top + kRow * line / 2;
    for (std::size_t i = 0; i < chart.legend.size(); ++i) {
        const double width = measure.width(chart.legend[i].label);
        const double labelLeft = x + (2 * kGap + kSample) * line;
        entries.push_back({i, x + kGap * line, x + (kGap + kSample) * line, y,
                           {labelLeft, y - line / 2, labelLeft + width, y + line / 2}});
        if (sideBySide) x = labelLeft + width + 2 * line;
        else y += kRow * line;
    }
    return entries;
}

// The boxes the legend's entries take, sample and label.
std::vector<Box> LegendBoxes(const std::vector<PlacedLegendEntry>& entries, double line) {
    std::vector<Box> boxes;
    for (const PlacedLegendEntry& entry : entries) {
        boxes.push_back({entry.sampleLeft - kGap * line, entry.label.top, entry.label.right + kGap * line,
                         entry.label.bottom});
    }
    return boxes;
}

bool Clear(const std::vector<Box>& boxes, const Box& room, const std::vector<Segment>& lines,
           const std::vector<Box>& texts) {
    for (const Box& box : boxes) {
        if (!Inside(box, room)) return false;
        for (const Segment& segment : lines) {
            if (Meets(segment, box)) return false;
        }
        for (const Box& text : texts) {
            if (box.Overlaps(text)) return false;
        }
    }
    return true;
}

// Inside the plot, along its top edge from the left and then along its bottom edge from the
// right, at the first place where the legend covers no line and no label.
std::optional<std::vector<PlacedLegendEntry>> LegendInPlot(const Chart& chart, const TextMeasure& measure,
                                                           const Layout& layout) {
    const double line = measure.line;
    const Box& plot = layout.plot;
    const std::vector<Segment> lines = LinesOf(chart, plot);
    std::vector<Box> texts;
    for (const PlacedLabel& label : layout.markerLabels) texts.push_back(label.box);
    const std::vector<PlacedLegendEntry> model = LegendAt(chart, measure, 0, 0, false);
    double width = 0;
    for (const Box& box : LegendBoxes(model, line)) width = std::max(width, box.right);
    const double height = kRow * line * static_cast<double>(chart.legend.size());
    const Box room = Widened(plot, -kGap * line);
    const double rows[] = {room.top, room.bottom - height};
    for (int row = 0; row < 2; ++row) {
        for (double step = 0; step <= room.Width() - width; step += line) {
            const double left = row == 0 ? room.left + step : room.right - width - step;
            std::vector<PlacedLegendEntry> entries = LegendAt(chart, measure, left, rows[row], false);
            if (Clear(LegendBoxes(entries, line), room, lines, texts)) return entries;
        }
    }
    return std::nullopt;
}

// With legendRows above 0 the legend has that many rows of its own under the chart, its
// entries side by side in one row, else one under another.
Layout LayOutWith(const Chart& chart, const Box& area, const TextMeasure& measure, int legendRows) {
    const double line = measure.line;
    double widestY = 0;
    for (const Tick& tick : chart.y.ticks) widestY = std::max(widestY, measure.width(tick.label));
    const double below = (2.8 + kRow * legendRows) * line;

    Layout layout;
    layout.title = {area.left, area.top + 0.2 * line, area.right, area.top + 1.4 * line};
    layout.plot = {area.left + (1.6 + kGap) * line + widestY, area.top + 2 * line, area.right - line, area.bottom - below};
    const Box& plot = layout.plot;
    layout.xTitle = {plot.left, plot.bottom + 1.4 * line, plot.right, plot.bottom + 2.4 * line};
    layout.yTitle = {area.left, plot.top, area.left + 1.2 * line, plot.bottom};
    if (plot.Empty()) return layout;

    ThinnedLabels(
        chart.y.ticks,
        [&](const Tick& tick) {
            const double right = plot.left - kGap * line;
            const double y = PlotY(plot, tick.position);
            return Box{right - measure.width(tick.label), y - line / 2, right, y + line / 2};
        },
        area, 0.1 * line, layout.yLabels, {});
    ThinnedLabels(
        chart.x.ticks,
        [&](const Tick& tick) {
            const double x = PlotX(plot, tick.position);
            const double half = measure.width(tick.label) / 2;
            return Box{x - half, plot.bottom + 0.2 * line, x + half, plot.bottom + 1.2 * line};
        },
        area, line / 2, layout.xLabels, layout.yLabels);
    PlaceMarkerLabels(chart, measure, layout);

    if (legendRows > 0) {
        layout.legend = LegendAt(chart, measure, plot.left, plot.bottom + 2.6 * line, legendRows == 1);
        std::erase_if(layout.legend, [&](const PlacedLegendEntry& entry) { return entry.label.right > area.right; });
    } else if (auto inPlot = LegendInPlot(chart, measure, layout)) {
        layout.legend = std::move(*inPlot);
    }
    return layout;
}

}  // namespace

double PlotX(const Box& plot, double unit) { return plot.left + unit * plot.Width(); }
double PlotY(const Box& plot, double unit) { return plot.bottom - unit * plot.Height(); }

Layout LayOut(const Chart& chart, const Box& area, const TextMeasure& measure) {
    // Where no place in the plot is free, the legend gets a row of its own under the chart, or
    // a row for each entry where one row is too narrow.
    const int rows[] = {0, 1, static_cast<int>(chart.legend.size())};
    Layout layout;
    for (const int legendRows : rows) {
        layout = LayOutWith(chart, area, measure, legendRows);
        if (layout.plot.Empty() || layout.legend.size() == chart.legend.size()) break;
    }
    return layout;
}

}  // namespace tubepi::sheet::chart
