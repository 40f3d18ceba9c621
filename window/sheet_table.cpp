// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/sheet_table.h"

namespace tubepi {

// Appends each table's columns to the right of those before it. Headings and cells skip the same
// leading column, so they stay aligned: tables of 4 and 3 columns merge into 6.
SheetTable SheetTableOf(const sheet::Sheet& sheet, const sheet::WriterStyle& style) {
    SheetTable merged;
    // Rows are indexed directly below, so one must exist per band beforehand; no table may have
    // more rows than there are bands.
    merged.rows.resize(sheet.bands.size());
    bool first = true;
    for (const sheet::BandTable& table : sheet::BandTables(sheet, style)) {
        // Every table begins with the frequency.
        const std::size_t from = first ? 0 : 1;
        first = false;
        for (std::size_t c = from; c < table.columns.size(); ++c) merged.headers.push_back(sheet::HeaderOf(table.columns[c]));
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            merged.rows[r].insert(merged.rows[r].end(), table.rows[r].begin() + static_cast<std::ptrdiff_t>(from),
                                  table.rows[r].end());
        }
        merged.notes.insert(merged.notes.end(), table.notes.begin(), table.notes.end());
    }
    return merged;
}

// Notes are left out. Every line, the last included, ends with a newline.
std::string TabSeparated(const SheetTable& table) {
    std::string text;
    const auto line = [&text](const std::vector<std::string>& cells) {
        for (std::size_t c = 0; c < cells.size(); ++c) text += (c == 0 ? "" : "\t") + cells[c];
        text += "\n";
    };
    line(table.headers);
    for (const auto& row : table.rows) line(row);
    return text;
}

}  // namespace tubepi
