// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the JSON that `tubepi-sheet --ua 2000 --ia 0.5 [coil options] --format json` printed
// against a Pi design of the worked example in the model's golden table (mpmath, 50 digits:
// make_sheet_golden.py), to 1e-9 relative: json_golden_check FILE [DESIGN], DESIGN by default
// pi_ab_worked_example. Built for the target, so that the program's own output on Linux, under
// qemu and under Wine meets the same figures.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tests/sheet/golden/sheet_golden.h"

namespace {

// The tolerance scales with the expected figure: 2000 may be off by 2e-6, while an expected 0 must
// be met exactly.
constexpr double kRelative = 1e-9;

// Mismatches are counted and the run goes on, so one run reports them all; main makes the exit
// code from the count.
int failures = 0;

// An expected figure needs a number within the tolerance; an empty one needs null. A number where
// null is expected fails, and so does null where a number is expected.
void Expect(const nlohmann::json& actual, std::optional<double> expected, const std::string& what) {
    const bool same = expected ? actual.is_number() && std::abs(actual.get<double>() - *expected)
                                                           <= kRelative * std::abs(*expected)
                               : actual.is_null();
    if (!same) {
        // Where null was expected there is no golden figure to print, so nan is shown in its
        // place.
        std::fprintf(stderr, "%s: %s, golden %.17g\n", what.c_str(), actual.dump().c_str(), expected.value_or(NAN));
        ++failures;
    }
}

// The member, or null where the object lacks it.
nlohmann::json At(const nlohmann::json& object, const char* key) {
    // The key is looked for first because operator[] on a const object must not be given a key it
    // lacks. Anything that is not an object gives null too, so calls can be nested.
    return object.is_object() && object.contains(key) ? object[key] : nlohmann::json();
}

using tubepi::sheet::CoilWinding;

// The pointer to member lets one function fetch either figure of the winding, and a band without a
// coil gives an empty optional, which Expect reads as null.
std::optional<double> Figure(const std::optional<CoilWinding>& coil, double CoilWinding::*figure) {
    return coil ? std::optional((*coil).*figure) : std::nullopt;
}

}  // namespace

// Exits with 0 when all figures agree, 1 when the output is not JSON or differs, and 2 when the
// command line is wrong or names an unknown design.
int main(int argc, char** argv) {
    using tubepi::sheet::golden::kSheets;
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: json_golden_check FILE [DESIGN]\n");
        return 2;
    }
    const std::string_view design = argc == 3 ? argv[2] : "pi_ab_worked_example";
    std::ifstream file(argv[1], std::ios::binary);
    // With exceptions turned off, a parse error gives a discarded value to test. A file that
    // cannot be opened reads as empty and ends the same way.
    const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    if (json.is_discarded()) {
        std::fprintf(stderr, "%s is not JSON\n", argv[1]);
        return 1;
    }
    const auto found = std::find_if(kSheets.begin(), kSheets.end(), [&](const auto& s) { return s.name == design; });
    if (found == kSheets.end()) {
        std::fprintf(stderr, "the golden table holds no design %s\n", argv[2]);
        return 2;
    }
    const auto& golden = *found;
    const auto& coil = golden.inputs.coil;
    // For a design without a coil, the inputs have no such key: At gives null at each step, and
    // the three checks below then expect null.
    const nlohmann::json givenCoil = At(At(json, "inputs"), "coil");
    Expect(At(givenCoil, "diameter_cm"), coil ? std::optional(coil->diameter_cm) : std::nullopt, "former");
    Expect(At(givenCoil, "pitch_mm"), coil ? std::optional(coil->pitch_mm) : std::nullopt, "pitch");
    // The wire is optional within the coil, so a coil without one also expects null.
    Expect(At(givenCoil, "wire_diameter_mm"), coil ? coil->wire_mm : std::nullopt, "wire");
    Expect(json["tube"]["load_resistance_ohms"], golden.rl_ohms, "Rl");
    Expect(json["tube"]["output_power_w"], golden.power_w, "power");
    // Checked before the loop, which takes its count from the golden table and would otherwise
    // index past the printed bands. The comparison stops here, as bands could no longer be paired
    // by index.
    if (json["bands"].size() != golden.bands.size()) {
        std::fprintf(stderr, "%zu bands, golden %zu\n", json["bands"].size(), golden.bands.size());
        return 1;
    }
    for (std::size_t i = 0; i < golden.bands.size(); ++i) {
        const auto& g = golden.bands[i];
        const nlohmann::json& b = json["bands"][i];
        const std::string band = "band " + std::to_string(i) + " ";
        // These figures are plain doubles in the golden table, so each must be printed as a
        // number. The names are the JSON keys and also appear in the failure messages.
        const std::pair<const char*, double> figures[] = {
            {"mhz", g.mhz},
            {"c1_pf", g.c1_pf},
            {"l_uh", g.l_uh},
            {"c2_pf", g.c2_pf},
            {"c1_peak_v", g.c1_peak_v},
            {"c2_peak_v", g.c2_peak_v},
            {"c1_rating_v", g.c1_rating_v},
            {"c2_rating_v", g.c2_rating_v},
            {"c1_rms_a", g.c1_rms_a},
            {"c2_rms_a", g.c2_rms_a},
            {"l_rms_a", g.l_rms_a},
            {"c1_var", g.c1_var},
            {"c2_var", g.c2_var},
            {"l_var", g.l_var},
        };
        for (const auto& [key, value] : figures) Expect(b[key], value, band + key);
        Expect(b["c1_net_pf"], g.c1_net_pf, band + "c1_net_pf");
        // The harmonics sit in an object of their own, under the keys "2" and "3" as strings.
        Expect(b["harmonic_db"]["2"], g.harmonic2_db, band + "harmonic 2");
        Expect(b["harmonic_db"]["3"], g.harmonic3_db, band + "harmonic 3");
        // Read through At because the key may be missing when the design has no coil.
        Expect(At(b, "coil_turns"), Figure(g.coil, &CoilWinding::turns), band + "coil_turns");
        Expect(At(b, "coil_length_cm"), Figure(g.coil, &CoilWinding::length_cm), band + "coil_length_cm");
        // Tests for the key itself, since Expect would let a null pass: for a Pi network these
        // keys must not be there even as null.
        for (const char* absent : {"l2_uh", "l2_turns"}) {
            if (b.contains(absent)) {
                std::fprintf(stderr, "%s%s is there for a Pi network\n", band.c_str(), absent);
                ++failures;
            }
        }
    }
    if (failures == 0) std::printf("the JSON agrees with the golden %s to 1e-9\n", golden.name);
    return failures == 0 ? 0 : 1;
}
