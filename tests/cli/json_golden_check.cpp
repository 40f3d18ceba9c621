// Checks the JSON that `tubepi-sheet --ua 2000 --ia 0.5 --format json` printed against the
// worked example of the model's golden table (mpmath, 50 digits: make_sheet_golden.py), to
// 1e-9 relative: json_golden_check FILE. Built for the target, so that the program's own
// output on Linux, under qemu and under Wine meets the same figures.

#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/sheet/golden/sheet_golden.h"

namespace {

constexpr double kRelative = 1e-9;

int failures = 0;

void Expect(const nlohmann::json& actual, std::optional<double> expected, const std::string& what) {
    const bool same = expected ? actual.is_number() && std::abs(actual.get<double>() - *expected)
                                                           <= kRelative * std::abs(*expected)
                               : actual.is_null();
    if (!same) {
        std::fprintf(stderr, "%s: %s, golden %.17g\n", what.c_str(), actual.dump().c_str(), expected.value_or(NAN));
        ++failures;
    }
}

}  // namespace

int main(int argc, char** argv) {
    using tubepi::sheet::golden::kSheets;
    if (argc != 2) {
        std::fprintf(stderr, "usage: json_golden_check FILE\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    if (json.is_discarded()) {
        std::fprintf(stderr, "%s is not JSON\n", argv[1]);
        return 1;
    }
    const auto& golden = kSheets.front();
    if (std::string(golden.name) != "pi_ab_worked_example") {
        std::fprintf(stderr, "the golden table no longer starts with the worked example\n");
        return 1;
    }
    Expect(json["tube"]["load_resistance_ohms"], golden.rl_ohms, "Rl");
    Expect(json["tube"]["output_power_w"], golden.power_w, "power");
    if (json["bands"].size() != golden.bands.size()) {
        std::fprintf(stderr, "%zu bands, golden %zu\n", json["bands"].size(), golden.bands.size());
        return 1;
    }
    for (std::size_t i = 0; i < golden.bands.size(); ++i) {
        const auto& g = golden.bands[i];
        const nlohmann::json& b = json["bands"][i];
        const std::string band = "band " + std::to_string(i) + " ";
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
        Expect(b["harmonic_db"]["2"], g.harmonic2_db, band + "harmonic 2");
        Expect(b["harmonic_db"]["3"], g.harmonic3_db, band + "harmonic 3");
        for (const char* absent : {"l2_uh", "coil_turns", "l2_turns"}) {
            if (b.contains(absent)) {
                std::fprintf(stderr, "%s%s is there for a Pi network without a former\n", band.c_str(), absent);
                ++failures;
            }
        }
    }
    if (failures == 0) std::printf("the JSON agrees with the golden worked example to 1e-9\n");
    return failures == 0 ? 0 : 1;
}
