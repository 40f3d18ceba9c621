// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "sheet/sheet_model.h"
#include "sheet/writer_style.h"
#include "window/sheet_view.h"

namespace tubepi {

// The text sheet's tables side by side in one: the frequency once, then every other column of
// each, with the same headings and cells.
SheetTable SheetTableOf(const sheet::Sheet& sheet, const sheet::WriterStyle& style);

// The table as a spreadsheet pastes it: the headings, then a line per band, cells between tabs.
std::string TabSeparated(const SheetTable& table);

}  // namespace tubepi
