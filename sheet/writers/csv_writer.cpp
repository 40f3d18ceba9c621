// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "sheet/writers/band_fields.h"
#include "sheet/number_text.h"
#include "sheet/writers/sheet_writers.h"

namespace tubepi::sheet {

// Each row gets as many cells as the header, because both loops run over the same field list taken
// from the whole sheet.
std::string WriteCsv(const Sheet& sheet) {
    const std::vector<BandField> fields = BandFieldsOf(sheet);
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        out += fields[i].key;
    }
    out += '\n';
    for (const BandSheet& band : sheet.bands) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) out += ',';
            const std::optional<double> value = fields[i].value(band);
            // A missing or non-finite value leaves its cell empty, but the comma stays. Zero is
            // written as 0, since the test asks whether the optional holds a value.
            if (value && std::isfinite(*value)) out += RoundTripText(*value);
        }
        out += '\n';
    }
    return out;
}

}  // namespace tubepi::sheet
