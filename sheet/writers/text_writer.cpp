// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <string_view>

#include "i18n/texts.h"
#include "i18n/utf8.h"
#include "sheet/people_layout.h"
#include "sheet/writers/sheet_writers.h"

namespace tubepi::sheet {

namespace {

// Characters on the screen: every character the sheet writes takes one column.
std::size_t Width(std::string_view text) { return utf8::CharacterCount(text); }

// Aligns to the right by putting the spaces first. A text wider than the column is written whole:
// the min keeps the unsigned subtraction from wrapping round.
void Pad(std::string& out, std::string_view text, std::size_t width) {
    out.append(width - std::min(width, Width(text)), ' ');
    out += text;
}

void WriteTable(std::string& out, const BandTable& table) {
    std::vector<std::size_t> widths;
    // A column is as wide as its header or its widest cell. Each row must hold a cell for each
    // column, since row[c] is not checked.
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        std::size_t width = Width(HeaderOf(table.columns[c]));
        for (const auto& row : table.rows) width = std::max(width, Width(row[c]));
        widths.push_back(width);
    }
    out += table.title + "\n";
    const auto line = [&](const std::vector<std::string>& cells) {
        // Every column but the first is widened by two, which makes the gap: widths 4 and 6 are
        // padded to 4 and 8.
        for (std::size_t c = 0; c < cells.size(); ++c) Pad(out, cells[c], widths[c] + (c == 0 ? 0 : 2));
        out += "\n";
    };
    std::vector<std::string> headers;
    for (const Column& column : table.columns) headers.push_back(HeaderOf(column));
    line(headers);
    for (const auto& row : table.rows) line(row);
    for (const std::string& note : table.notes) out += note + "\n";
}

}  // namespace

std::string WriteText(const Sheet& sheet, const WriterStyle& style) {
    std::string out(i18n::Translate(i18n::Text::SheetTitle, style.language));
    out += "\n\n";
    const std::vector<LabelledValue> inputs = InputLines(sheet, style);
    std::size_t labelWidth = 0;
    for (const LabelledValue& input : inputs) labelWidth = std::max(labelWidth, Width(input.label));
    for (const LabelledValue& input : inputs) {
        out += input.label;
        // Labels are aligned to the left, unlike table cells. The widest label gets two spaces,
        // one three characters shorter gets five.
        out.append(labelWidth - Width(input.label) + 2, ' ');
        out += input.value + "\n";
    }
    for (const BandTable& table : BandTables(sheet, style)) {
        // The blank line comes before each table, so none is left at the end.
        out += "\n";
        WriteTable(out, table);
    }
    return out;
}

}  // namespace tubepi::sheet
