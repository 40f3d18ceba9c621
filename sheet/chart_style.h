// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a response chart looks, decided once for every painter (the page's SVG, QPainter, GDI),
// beside where its parts go (chart_layout.h): its colours are fixed, so that it reads the same
// on paper as in a window, whatever the desktop's colours. Each painter draws its lines as
// thin as its medium allows and its texts in its own font; every distance is the layout's.

#include <cstdint>

namespace tubepi::sheet::chart {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

struct Style {
    Colour background;  // the whole area, as paper
    Colour ink;         // the plot's frame, the titles, the tick and legend labels
    Colour grid;        // the tick lines across the plot
    Colour curve;       // the networks' responses, and their samples in the legend
    Colour marker;      // the harmonics' lines and labels
};

inline constexpr Style kStyle{
    {0xff, 0xff, 0xff}, {0x00, 0x00, 0x00}, {0xcc, 0xcc, 0xcc}, {0x00, 0x00, 0x44}, {0xcc, 0x00, 0x00},
};

}  // namespace tubepi::sheet::chart
