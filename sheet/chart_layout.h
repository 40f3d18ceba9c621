// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where each part of a response chart goes in a painter's area, decided once for every painter
// so that the SVG page, the Qt window and the Win32 window read alike at any size: the labels
// that would overlap are thinned, the harmonics' labels step down a row where they would meet,
// and the legend goes where it covers no curve.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "sheet/response_chart.h"

namespace tubepi::sheet::chart {

// A rectangle in the painter's units (pixels, millimetres), y growing downwards.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    bool Empty() const { return !(right > left && bottom > top); }
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// What the layout needs of the painter's font: the height of a line and the width of a text.
struct TextMeasure {
    double line;
    std::function<double(std::string_view)> width;
};

// A text of the chart in its box, which is as wide as the text and one line high.
struct PlacedLabel {
    std::size_t index;  // into the chart's ticks or markers
    Box box;
};

// One legend entry: a sample of its line from sampleLeft to sampleRight at the height y, and
// its label's box.
struct PlacedLegendEntry {
    std::size_t index;  // into the chart's legend
    double sampleLeft;
    double sampleRight;
    double y;
    Box label;
};

struct Layout {
    Box title;   // the title centred in it
    Box plot;    // empty when the area is too small for a chart
    Box xTitle;  // centred in it
    Box yTitle;  // turned a quarter to the left, centred in it
    std::vector<PlacedLabel> xLabels;  // the ticks whose labels are shown; every tick keeps its grid line
    std::vector<PlacedLabel> yLabels;
    std::vector<PlacedLabel> markerLabels;
    std::vector<PlacedLegendEntry> legend;
};

// Lays the chart out in the area.
Layout LayOut(const Chart& chart, const Box& area, const TextMeasure& measure);

// The point of the unit box at x, y in the plot.
double PlotX(const Box& plot, double unit);
double PlotY(const Box& plot, double unit);

}  // namespace tubepi::sheet::chart
