// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/writers/sheet_writers.h"

namespace tubepi::sheet {

// Only HTML uses the chart's band, and CSV and JSON ignore the style, so their output does not
// depend on language or separator.
std::string WriteSheet(const Sheet& sheet, Format format, const WriterStyle& style, std::size_t chartBand) {
    switch (format) {
        case Format::Text: return WriteText(sheet, style);
        case Format::Csv: return WriteCsv(sheet);
        case Format::Json: return WriteJson(sheet);
        case Format::Html: return WriteHtml(sheet, style, chartBand);
    }
    // A value outside the enumeration gives an empty text.
    return {};
}

}  // namespace tubepi::sheet
