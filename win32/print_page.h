#pragma once

#include <string>
#include <system_error>

#include <windows.h>

#include "window/sheet_view.h"

namespace tubepi::win32 {

// The page as a self-contained HTML file: the title, the inputs, the table with its notes and
// the chart as SVG, laid out for printing.
std::string PrintPageHtml(const PrintPage& page);

// Printing goes through the user's browser, which brings its own print dialog and preview: the
// page is written to a file in the temporary folder and opened.
std::error_code OpenPageToPrint(HWND owner, const PrintPage& page);

}  // namespace tubepi::win32
