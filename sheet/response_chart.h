// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The response chart of one band, described once with no toolkit, so that the HTML page's SVG,
// a Qt window's QPainter and a Win32 window's GDI all draw the same chart. Every position is in
// the unit box [0, 1]²: x from the left, y from the bottom; a painter maps the box onto its
// plot area and puts the texts beside it.

#include <cstddef>
#include <string>
#include <vector>

#include "sheet/sheet_model.h"
#include "sheet/writer_style.h"

namespace tubepi::sheet::chart {

struct Point {
    double x;
    double y;
};

enum class LineStyle { Solid, Dashed };

// A labelled place along an axis, from 0 to 1; each gets a grid line across the plot.
struct Tick {
    double position;
    std::string label;
};

struct Axis {
    std::string title;
    std::vector<Tick> ticks;
};

struct Polyline {
    LineStyle style;
    std::vector<Point> points;
};

// A vertical line across the plot, with its label beside its top end.
struct Marker {
    double x;
    std::string label;
};

struct LegendEntry {
    LineStyle style;
    std::string label;
};

struct Chart {
    std::string title;
    Axis x;  // logarithmic in frequency
    Axis y;  // linear in attenuation
    std::vector<Polyline> lines;
    std::vector<Marker> markers;
    std::vector<LegendEntry> legend;  // in the top left corner of the plot
};

// Attenuation against frequency for sheet.bands[band]: the chosen network solid, the other one
// dashed where it can be built, and the band's 2nd and 3rd harmonics marked.
Chart ResponseChart(const Sheet& sheet, std::size_t band, const WriterStyle& style);

}  // namespace tubepi::sheet::chart
