// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include <nlohmann/json.hpp>

#include "sheet/writers/band_fields.h"
#include "sheet/number_text.h"
#include "sheet/writers/sheet_writers.h"

namespace tubepi::sheet {

namespace {

using Json = nlohmann::ordered_json;

// JSON has no infinity or NaN, and Dump passes floating numbers straight to RoundTripText, which
// needs a finite value. Doubles must therefore go through here before they enter a document.
Json Number(double value) { return std::isfinite(value) ? Json(value) : Json(nullptr); }

// The keys come out in the order written here, because ordered_json keeps the order of insertion.
Json InputsOf(const SheetInputs& in) {
    Json inputs = {
        {"ua_v", Number(in.ua_v)},
        {"ia_a", Number(in.ia_a)},
        {"class", std::string(TubeClassName(in.tube_class))},
        {"q", Number(in.q)},
        {"load_ohms", Number(in.load_ohms)},
        {"cout_pf", Number(in.cout_pf)},
        {"network", std::string(NetworkCode(in.network))},
        {"rm_ohms", Number(in.rm_ohms)},
        {"margin", Number(in.margin)},
    };
    // Without a coil the key is left out altogether, not written as null; the same holds for the
    // wire diameter within it.
    if (in.coil) {
        inputs["coil"] = {{"diameter_cm", Number(in.coil->diameter_cm)}, {"pitch_mm", Number(in.coil->pitch_mm)}};
        if (in.coil->wire_mm) inputs["coil"]["wire_diameter_mm"] = Number(*in.coil->wire_mm);
    }
    // Made an array from the start, so that no extra frequencies give [] and not null.
    Json extra = Json::array();
    for (const double mhz : in.extra_mhz) extra.push_back(Number(mhz));
    inputs["extra_mhz"] = extra;
    return inputs;
}

// Uses the same field table as the CSV, so a field added there reaches both formats.
Json BandOf(const BandSheet& band) {
    Json object = Json::object();
    for (const BandField& field : BandFields()) {
        const std::optional<double> value = field.value(band);
        if (!value && field.presence == FieldPresence::AbsentWhereMissing) continue;
        // A value that is present but not finite becomes null here, even for a field that is left
        // out when missing.
        const Json figure = value ? Number(*value) : Json(nullptr);
        if (field.jsonGroup.empty()) {
            object[std::string(field.key)] = figure;
        } else {
            // The first field of a group creates the group's object and later ones join it, so the
            // group stands where its first written field falls.
            object[std::string(field.jsonGroup)][std::string(field.jsonKey)] = figure;
        }
    }
    return object;
}

// nlohmann's dump, but each number written by <charconv>: the shortest text that reads back as
// the same double.
void Dump(const Json& value, int depth, std::string& out) {
    // The depth is that of the value itself: its members are indented one level deeper, its
    // closing bracket at its own level. At depth 0 that is two spaces and none.
    const std::string indent(static_cast<std::size_t>(2 * (depth + 1)), ' ');
    const std::string closingIndent(static_cast<std::size_t>(2 * depth), ' ');
    // Takes floating numbers only. A double of 2000 is written as 2000, without a decimal point.
    if (value.is_number_float()) {
        out += RoundTripText(value.get<double>());
    } else if (value.is_object() && !value.empty()) {
        out += "{\n";
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) out += ",\n";
            first = false;
            // Dumping the key as a JSON string adds the quotes and escapes what needs it.
            out += indent + Json(key).dump() + ": ";
            Dump(member, depth + 1, out);
        }
        out += "\n" + closingIndent + "}";
    } else if (value.is_array() && !value.empty()) {
        out += "[\n";
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out += ",\n";
            out += indent;
            Dump(value[i], depth + 1, out);
        }
        out += "\n" + closingIndent + "]";
    } else {
        // Strings, booleans and null end here, and so do empty objects and arrays, which stay on
        // one line as {} or [].
        out += value.dump();
    }
}

}  // namespace

std::string WriteJson(const Sheet& sheet) {
    Json document = {
        {"inputs", InputsOf(sheet.inputs)},
        {"tube",
         {{"load_resistance_ohms", Number(sheet.load_resistance_ohms)},
          {"output_power_w", Number(sheet.output_power_w)},
          {"rl_outside_window_range", sheet.rl_outside_window_range}}},
    };
    // An explicit array, so that a sheet without bands still has a list under this key.
    Json bands = Json::array();
    for (const BandSheet& band : sheet.bands) bands.push_back(BandOf(band));
    document["bands"] = bands;
    std::string out;
    Dump(document, 0, out);
    out += "\n";
    return out;
}

}  // namespace tubepi::sheet
