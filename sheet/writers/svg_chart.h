// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "sheet/response_chart.h"

namespace tubepi::sheet::chart {

// The chart as an SVG element, sized in millimetres to the width of an A4 page's text.
std::string SvgOf(const Chart& chart);

}  // namespace tubepi::sheet::chart
