// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The builder's sheet written out whole, as text, CSV, JSON or an HTML page. Text and HTML
// are for people, in their language and with their decimal separator; CSV and JSON are for
// programs, with a period and every figure read back to the same double.

#include <cstddef>
#include <string>
#include <vector>

#include "sheet/people_layout.h"
#include "sheet/response_chart.h"
#include "sheet/sheet_model.h"
#include "sheet/writer_style.h"

namespace tubepi::sheet {

// Aligned tables under the inputs, with the units in the headers.
std::string WriteText(const Sheet& sheet, const WriterStyle& style);

// One row per band under a header of the JSON's band keys; an empty cell where JSON has null.
std::string WriteCsv(const Sheet& sheet);

// {"inputs", "tube", "bands"}: see the manual page tubepi-sheet(1).
std::string WriteJson(const Sheet& sheet);

// One self-contained page that prints on A4: the inputs, the tables, and the response chart
// of the band chartBand (an index into sheet.bands).
std::string WriteHtml(const Sheet& sheet, const WriterStyle& style, std::size_t chartBand);

// The same page from its parts, as a window holds them.
struct HtmlPage {
    i18n::Language language;
    std::string title;
    std::vector<LabelledValue> inputs;
    std::vector<BandTable> tables;
    const chart::Chart* chart = nullptr;  // none: the page has no chart
};

struct HtmlOptions {
    // The browser's print dialog opens with the page: a page handed to a browser to print.
    bool printOnOpen = false;
};

std::string WriteHtml(const HtmlPage& page, HtmlOptions options = {});

enum class Format { Text, Csv, Json, Html };

// The sheet in the format asked for: what tubepi-sheet writes and the sheet window saves, one
// path for both so that their files cannot differ.
std::string WriteSheet(const Sheet& sheet, Format format, const WriterStyle& style, std::size_t chartBand);

}  // namespace tubepi::sheet
