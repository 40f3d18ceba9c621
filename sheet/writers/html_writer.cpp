// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>

#include "i18n/texts.h"
#include "sheet/people_layout.h"
#include "sheet/response_chart.h"
#include "sheet/writers/sheet_writers.h"
#include "sheet/writers/svg_chart.h"
#include "sheet/writers/xml_text.h"

namespace tubepi::sheet {

namespace {

// Sized for A4 portrait: 186 mm of text width between 12 mm margins. The page is also
// well-formed XML, so an XML parser checks it.
constexpr const char* kStyle = R"(
@page { size: A4 portrait; margin: 12mm; }
body { font-family: "Liberation Sans", Arial, sans-serif; font-size: 9pt; color: #000;
       max-width: 186mm; margin: 0 auto; }
h1 { font-size: 13pt; margin: 0 0 2mm; }
h2 { font-size: 10pt; margin: 2.5mm 0 1mm; }
table { border-collapse: collapse; width: 100%; font-size: 7pt; page-break-inside: avoid; }
th, td { border: 0.2mm solid #888; padding: 0.2mm 1mm; text-align: right; white-space: nowrap; }
th { background: #eee; white-space: normal; }
table.inputs { width: auto; }
table.inputs td { border: none; padding: 0.2mm 1mm; }
table.inputs td.label { padding-left: 8mm; }
table.inputs td.label:first-child { padding-left: 0; }
table.inputs td.label { text-align: left; }
p.note { font-size: 7pt; margin: 0.5mm 0; }
svg.chart { width: 100%; height: auto; display: block; margin-top: 3mm; page-break-inside: avoid; }
)";

// Only the text is escaped. The tag and attributes go in as they are, so the attributes must begin
// with a space and be escaped already.
void Element(std::string& out, std::string_view tag, std::string_view text, std::string_view attributes = "") {
    out += "<" + std::string(tag) + std::string(attributes) + ">" + XmlEscaped(text) + "</" + std::string(tag) + ">";
}

// Two inputs a row, each a label and its value.
void WriteInputs(std::string& out, const std::vector<LabelledValue>& inputs) {
    out += "<table class=\"inputs\"><tbody>\n";
    // Steps by pairs. Five inputs give three rows, the last with input 4 and a pair of empty
    // cells.
    for (std::size_t i = 0; i < inputs.size(); i += 2) {
        out += "<tr>";
        for (std::size_t j = i; j < i + 2; ++j) {
            if (j < inputs.size()) {
                Element(out, "td", inputs[j].label, " class=\"label\"");
                Element(out, "td", inputs[j].value);
            } else {
                // The filler keeps four cells in the last row when the number of inputs is odd.
                out += "<td></td><td></td>";
            }
        }
        out += "</tr>\n";
    }
    out += "</tbody></table>\n";
}

void WriteTable(std::string& out, const BandTable& table) {
    Element(out, "h2", table.title);
    out += "\n<table><thead><tr>";
    for (const Column& column : table.columns) {
        out += "<th>" + XmlEscaped(column.name);
        // The slash in the break is needed for XML, where each element must be closed.
        if (!column.unit.empty()) out += "<br/>" + XmlEscaped(column.unit);
        out += "</th>";
    }
    out += "</tr></thead><tbody>\n";
    for (const auto& row : table.rows) {
        out += "<tr>";
        for (const std::string& cell : row) Element(out, "td", cell);
        out += "</tr>\n";
    }
    out += "</tbody></table>\n";
    // The notes follow the table as paragraphs of their own, outside its cells.
    for (const std::string& note : table.notes) {
        Element(out, "p", note, " class=\"note\"");
        out += "\n";
    }
}

}  // namespace

// Builds the page from top to bottom out of finished parts. Titles, inputs and tables pass through
// XmlEscaped, while the language code, the style and the chart's SVG are inserted unchanged.
std::string WriteHtml(const HtmlPage& page, HtmlOptions options) {
    const std::string lang(page.language.code);
    std::string out = "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"" + lang + "\" xml:lang=\"" +
                      lang + "\">\n<head>\n<meta charset=\"utf-8\"/>\n";
    Element(out, "title", page.title);
    // The style sheet is inserted unescaped, so it must hold no ampersand or less-than sign, or
    // the page stops being well-formed XML.
    out += "\n<style>" + std::string(kStyle) + "</style>\n</head>\n";
    out += options.printOnOpen ? "<body onload=\"window.print()\">\n" : "<body>\n";
    Element(out, "h1", page.title);
    out += "\n";
    WriteInputs(out, page.inputs);
    for (const BandTable& table : page.tables) WriteTable(out, table);
    // The SVG is markup already; escaping it would show its source as text.
    if (page.chart != nullptr) out += chart::SvgOf(*page.chart);
    out += "</body>\n</html>\n";
    return out;
}

std::string WriteHtml(const Sheet& sheet, const WriterStyle& style, std::size_t chartBand) {
    // The page holds only a pointer to the chart, so the chart is kept in this local until the
    // other WriteHtml has returned.
    std::optional<chart::Chart> chart;
    // An index past the last band is no error: the optional stays empty and the page is written
    // without a chart. A sheet with no bands takes this path for any index.
    if (chartBand < sheet.bands.size()) chart = chart::ResponseChart(sheet, chartBand, style);
    // The braces fill HtmlPage in the order of its members, so a change of that order must be made
    // here too. The options keep their default, so this page does not open the print dialog.
    return WriteHtml({style.language, std::string(i18n::Translate(i18n::Text::SheetTitle, style.language)),
                      InputLines(sheet, style), BandTables(sheet, style), chart ? &*chart : nullptr});
}

}  // namespace tubepi::sheet
