// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV and the JSON, read back by a parser, hold the model's figures to the bit.

#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "sheet/writers/sheet_writers.h"
#include "tests/sheet_writers/sheet_fixtures.h"

namespace tubepi::sheet {
namespace {

using Figure = std::function<std::optional<double>(const BandSheet&)>;

struct Key {
    const char* csv;
    std::vector<const char*> jsonPath;
    Figure figure;
};

// The band keys as the manual page documents them.
const std::vector<Key>& Keys() {
    static const std::vector<Key> keys = {
        {"mhz", {"mhz"}, [](const BandSheet& b) { return b.mhz; }},
        {"c1_pf", {"c1_pf"}, [](const BandSheet& b) { return b.c1_pf; }},
        {"c1_net_pf", {"c1_net_pf"}, [](const BandSheet& b) { return b.c1_net_pf; }},
        {"l_uh", {"l_uh"}, [](const BandSheet& b) { return b.l_uh; }},
        {"c2_pf", {"c2_pf"}, [](const BandSheet& b) { return b.c2_pf; }},
        {"c1_peak_v", {"c1_peak_v"}, [](const BandSheet& b) { return b.c1_peak_v; }},
        {"c2_peak_v", {"c2_peak_v"}, [](const BandSheet& b) { return b.c2_peak_v; }},
        {"c1_rating_v", {"c1_rating_v"}, [](const BandSheet& b) { return b.c1_rating_v; }},
        {"c2_rating_v", {"c2_rating_v"}, [](const BandSheet& b) { return b.c2_rating_v; }},
        {"c1_rms_a", {"c1_rms_a"}, [](const BandSheet& b) { return b.c1_rms_a; }},
        {"c2_rms_a", {"c2_rms_a"}, [](const BandSheet& b) { return b.c2_rms_a; }},
        {"l_rms_a", {"l_rms_a"}, [](const BandSheet& b) { return b.l_rms_a; }},
        {"c1_var", {"c1_var"}, [](const BandSheet& b) { return b.c1_var; }},
        {"c2_var", {"c2_var"}, [](const BandSheet& b) { return b.c2_var; }},
        {"l_var", {"l_var"}, [](const BandSheet& b) { return b.l_var; }},
        {"harmonic_2_db", {"harmonic_db", "2"}, [](const BandSheet& b) { return b.harmonic2_db; }},
        {"harmonic_3_db", {"harmonic_db", "3"}, [](const BandSheet& b) { return b.harmonic3_db; }},
        {"l2_uh", {"l2_uh"}, [](const BandSheet& b) { return b.pi_l ? std::optional(b.pi_l->l2_uh) : std::nullopt; }},
        {"l2_rms_a", {"l2_rms_a"},
         [](const BandSheet& b) { return b.pi_l ? std::optional(b.pi_l->l2_rms_a) : std::nullopt; }},
        {"l2_var", {"l2_var"}, [](const BandSheet& b) { return b.pi_l ? std::optional(b.pi_l->l2_var) : std::nullopt; }},
        {"coil_turns", {"coil_turns"},
         [](const BandSheet& b) { return b.coil ? std::optional(b.coil->turns) : std::nullopt; }},
        {"coil_length_cm", {"coil_length_cm"},
         [](const BandSheet& b) { return b.coil ? std::optional(b.coil->length_cm) : std::nullopt; }},
        {"l2_turns", {"l2_turns"},
         [](const BandSheet& b) { return b.l2_coil ? std::optional(b.l2_coil->turns) : std::nullopt; }},
        {"l2_length_cm", {"l2_length_cm"},
         [](const BandSheet& b) { return b.l2_coil ? std::optional(b.l2_coil->length_cm) : std::nullopt; }},
    };
    return keys;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1) {
        parts.push_back(text.substr(start, end - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::optional<double> CellValue(const std::string& cell) {
    if (cell.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    EXPECT_TRUE(error == std::errc() && end == cell.data() + cell.size()) << "cell '" << cell << "'";
    return value;
}

class MachineFormatsTest : public testing::TestWithParam<SheetInputs> {};

TEST_P(MachineFormatsTest, CsvHoldsTheModelsFigures) {
    const Sheet sheet = SheetOf(GetParam());
    const std::string csv = WriteCsv(sheet);
    ASSERT_EQ(csv.back(), '\n');
    std::vector<std::string> lines = Split(csv.substr(0, csv.size() - 1), '\n');
    ASSERT_EQ(lines.size(), sheet.bands.size() + 1);
    const std::vector<std::string> header = Split(lines[0], ',');

    std::vector<std::string> expected;  // the keys that some band holds, in the documented order
    for (const Key& key : Keys()) {
        for (const BandSheet& band : sheet.bands) {
            if (key.figure(band) || std::string(key.csv) == "c1_net_pf") {
                expected.push_back(key.csv);
                break;
            }
        }
    }
    ASSERT_EQ(header, expected);
    for (std::size_t row = 0; row < sheet.bands.size(); ++row) {
        const std::vector<std::string> cells = Split(lines[row + 1], ',');
        ASSERT_EQ(cells.size(), header.size());
        for (std::size_t column = 0; column < header.size(); ++column) {
            for (const Key& key : Keys()) {
                if (header[column] == key.csv) {
                    EXPECT_EQ(CellValue(cells[column]), key.figure(sheet.bands[row])) << key.csv << " row " << row;
                }
            }
        }
    }
}

TEST_P(MachineFormatsTest, JsonHoldsTheModelsFigures) {
    const Sheet sheet = SheetOf(GetParam());
    const nlohmann::json json = nlohmann::json::parse(WriteJson(sheet));
    const SheetInputs& in = sheet.inputs;
    EXPECT_EQ(json["inputs"]["ua_v"], in.ua_v);
    EXPECT_EQ(json["inputs"]["cout_pf"], in.cout_pf);
    EXPECT_EQ(json["inputs"]["network"], in.network == Network::Pi ? "pi" : "pi-l");
    EXPECT_EQ(json["inputs"].contains("coil"), in.coil.has_value());
    if (in.coil && in.coil->wire_mm) {
        EXPECT_EQ(json["inputs"]["coil"]["wire_diameter_mm"], *in.coil->wire_mm);
    }
    EXPECT_EQ(json["inputs"]["extra_mhz"].size(), in.extra_mhz.size());
    EXPECT_EQ(json["tube"]["load_resistance_ohms"].get<double>(), sheet.load_resistance_ohms);
    EXPECT_EQ(json["tube"]["output_power_w"].get<double>(), sheet.output_power_w);
    ASSERT_EQ(json["bands"].size(), sheet.bands.size());
    for (std::size_t i = 0; i < sheet.bands.size(); ++i) {
        for (const Key& key : Keys()) {
            const nlohmann::json* place = &json["bands"][i];
            for (const char* step : key.jsonPath) {
                if (!place->contains(step)) {
                    place = nullptr;
                    break;
                }
                place = &(*place)[step];
            }
            const std::optional<double> figure = key.figure(sheet.bands[i]);
            if (std::string(key.csv) == "c1_net_pf") {
                ASSERT_NE(place, nullptr);
                EXPECT_EQ(place->is_null(), !figure) << "band " << i;
            } else {
                EXPECT_EQ(place != nullptr, figure.has_value()) << key.csv << " band " << i;
            }
            if (place != nullptr && figure) {
                EXPECT_EQ(place->get<double>(), *figure) << key.csv << " band " << i;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, MachineFormatsTest, testing::Values(WorkedExampleInputs(), EverythingInputs()));

TEST(MachineFormatsTest, ABandThatWontTuneIsNullInJsonAndEmptyInCsv) {
    const Sheet sheet = SheetOf(EverythingInputs());
    ASSERT_FALSE(sheet.bands[8].c1_net_pf.has_value()) << "50 MHz with Cout = 20 pF wants less than 20 pF";
    EXPECT_TRUE(nlohmann::json::parse(WriteJson(sheet))["bands"][8]["c1_net_pf"].is_null());
    const std::vector<std::string> rows = Split(WriteCsv(sheet), '\n');
    EXPECT_EQ(Split(rows[9], ',')[2], "");
}

}  // namespace
}  // namespace tubepi::sheet
