// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The figures of a band as JSON and CSV name them, in their order.

#include <optional>
#include <string_view>
#include <vector>

#include "sheet/sheet_model.h"

namespace tubepi::sheet {

enum class FieldPresence {
    Always,
    NullWhereMissing,  // written as null (JSON) or an empty cell (CSV)
    AbsentWhereMissing,
};

struct BandField {
    std::string_view key;        // the CSV column; the JSON key, unless in a group
    std::string_view jsonGroup;  // a JSON object holding the value, or empty
    std::string_view jsonKey;    // the key within that object
    FieldPresence presence;
    std::optional<double> (*value)(const BandSheet& band);
};

// Every field the sheet may hold.
const std::vector<BandField>& BandFields();

// The fields that some band of the sheet holds: the CSV's columns.
std::vector<BandField> BandFieldsOf(const Sheet& sheet);

}  // namespace tubepi::sheet
