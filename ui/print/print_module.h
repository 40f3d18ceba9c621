// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The entry of the print module, a library loaded the first time the user prints, so that Qt
// Print Support is neither loaded nor linked when the program starts.

#include "window/sheet_view.h"

class QWidget;

namespace tubepi {

// The print dialog, then the page on the printer chosen, painted with PaintSheetPage: not the
// HTML page through a QTextDocument, which would leave out its SVG chart.
using PrintSheetFunction = void (*)(QWidget* parent, const PrintPage& page);
inline constexpr const char* kPrintSheetSymbol = "tubepi_print_sheet";

}  // namespace tubepi
