// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The band tables of tubepi-sheet's text output read back as the sheet window shows them: the
// frequency once, then every other column of each table.

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "window/sheet_view.h"

namespace tubepi {

// A line's cells: the writer puts two spaces or more between them, a cell holds single ones.
inline std::vector<std::string> TextSheetCells(std::string line) {
    line.erase(0, line.find_first_not_of(' '));
    static const std::regex kGap("  +");
    return {std::sregex_token_iterator(line.begin(), line.end(), kGap, -1), std::sregex_token_iterator()};
}

inline SheetTable TextSheetTable(const std::string& text, std::size_t bands) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    SheetTable table;
    table.rows.resize(bands);
    bool first = true;
    // Each table follows a blank line: its title, its headings, a row per band. The blank line
    // under the sheet's title comes before the inputs.
    for (std::size_t at = 2; at + 3 + bands <= lines.size(); ++at) {
        if (!lines[at].empty()) continue;
        const std::ptrdiff_t skip = first ? 0 : 1;
        first = false;
        const std::vector<std::string> headers = TextSheetCells(lines[at + 2]);
        table.headers.insert(table.headers.end(), headers.begin() + skip, headers.end());
        for (std::size_t r = 0; r < bands; ++r) {
            const std::vector<std::string> cells = TextSheetCells(lines[at + 3 + r]);
            table.rows[r].insert(table.rows[r].end(), cells.begin() + skip, cells.end());
        }
    }
    return table;
}

}  // namespace tubepi
