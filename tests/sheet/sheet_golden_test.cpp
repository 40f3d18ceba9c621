// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "sheet/sheet_model.h"
#include "tests/sheet/golden/sheet_golden.h"

namespace tubepi::sheet {
namespace {

constexpr double kRelative = 1e-9;
constexpr double kDecibels = 1e-9;

void ExpectClose(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, kRelative * std::abs(expected)) << what;
}

void ExpectDb(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, kDecibels) << what;
}

void ExpectClose(const std::optional<CoilWinding>& actual, const std::optional<CoilWinding>& expected,
                 const char* what) {
    ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
    if (!expected) return;
    ExpectClose(actual->turns, expected->turns, what);
    ExpectClose(actual->length_cm, expected->length_cm, what);
}

void ExpectBand(const BandSheet& b, const golden::GoldenBand& g) {
    EXPECT_EQ(b.mhz, g.mhz);
    ExpectClose(b.c1_pf, g.c1_pf, "C1");
    ASSERT_EQ(b.c1_net_pf.has_value(), g.c1_net_pf.has_value()) << "C1 net";
    if (g.c1_net_pf) ExpectClose(*b.c1_net_pf, *g.c1_net_pf, "C1 net");
    ExpectClose(b.l_uh, g.l_uh, "L");
    ExpectClose(b.c2_pf, g.c2_pf, "C2");
    ExpectClose(b.c1_peak_v, g.c1_peak_v, "C1 peak");
    ExpectClose(b.c2_peak_v, g.c2_peak_v, "C2 peak");
    ExpectClose(b.c1_rating_v, g.c1_rating_v, "C1 rating");
    ExpectClose(b.c2_rating_v, g.c2_rating_v, "C2 rating");
    ExpectClose(b.c1_rms_a, g.c1_rms_a, "C1 current");
    ExpectClose(b.c2_rms_a, g.c2_rms_a, "C2 current");
    ExpectClose(b.l_rms_a, g.l_rms_a, "L current");
    ExpectClose(b.c1_var, g.c1_var, "C1 var");
    ExpectClose(b.c2_var, g.c2_var, "C2 var");
    ExpectClose(b.l_var, g.l_var, "L var");
    ExpectDb(b.harmonic2_db, g.harmonic2_db, "2nd harmonic");
    ExpectDb(b.harmonic3_db, g.harmonic3_db, "3rd harmonic");
    ASSERT_EQ(b.pi_l.has_value(), g.pi_l.has_value()) << "Pi-L section";
    if (g.pi_l) {
        ExpectClose(b.pi_l->l2_uh, g.pi_l->l2_uh, "L2");
        ExpectClose(b.pi_l->l2_rms_a, g.pi_l->l2_rms_a, "L2 current");
        ExpectClose(b.pi_l->l2_var, g.pi_l->l2_var, "L2 var");
    }
    ExpectClose(b.coil, g.coil, "coil");
    ExpectClose(b.l2_coil, g.l2_coil, "L2 coil");
    ASSERT_FALSE(b.curve.empty());
    ExpectClose(b.curve.front().mhz, g.mhz / 2, "curve start");
    ExpectClose(b.curve.back().mhz, g.mhz * 5, "curve end");
    ExpectDb(b.curve.front().attenuation_db, g.curve_low_db, "curve at 0.5·f");
    ExpectDb(b.curve.back().attenuation_db, g.curve_high_db, "curve at 5·f");
    ASSERT_EQ(b.other_curve.empty(), !g.other_low_db.has_value()) << "other network's curve";
    if (g.other_low_db) {
        ExpectDb(b.other_curve.front().attenuation_db, *g.other_low_db, "other curve at 0.5·f");
        ExpectDb(b.other_curve.back().attenuation_db, *g.other_high_db, "other curve at 5·f");
    }
}

TEST(SheetGoldenTest, EveryFigureAgreesWithTheHighPrecisionCircuitSolution) {
    for (const golden::GoldenSheet& g : golden::kSheets) {
        SCOPED_TRACE(g.name);
        const SheetResult result = ComputeSheet(g.inputs);
        ASSERT_TRUE(std::holds_alternative<Sheet>(result));
        const Sheet& sheet = std::get<Sheet>(result);
        ExpectClose(sheet.load_resistance_ohms, g.rl_ohms, "Rl");
        ExpectClose(sheet.output_power_w, g.power_w, "P");
        ASSERT_EQ(sheet.bands.size(), g.bands.size());
        for (std::size_t i = 0; i < g.bands.size(); ++i) {
            SCOPED_TRACE(std::to_string(g.bands[i].mhz) + " MHz");
            ExpectBand(sheet.bands[i], g.bands[i]);
        }
    }
}

// A frequency given twice, or one of the nine given again, is one row; the extra rows rise.
TEST(SheetBandsTest, ExtraFrequenciesFollowTheBandsOnceEachInOrder) {
    SheetInputs in;
    in.ua_v = 2000;
    in.ia_a = 0.5;
    in.extra_mhz = {144, 14, 10.1, 144, 5.3, 1.8, 10.1};
    const SheetResult result = ComputeSheet(in);
    ASSERT_TRUE(std::holds_alternative<Sheet>(result));
    std::vector<double> mhz;
    for (const BandSheet& band : std::get<Sheet>(result).bands) mhz.push_back(band.mhz);
    EXPECT_EQ(mhz, (std::vector<double>{1.8, 3.5, 7, 14, 18, 21, 24.7, 28, 50, 5.3, 10.1, 144}));
    EXPECT_EQ(std::get<Sheet>(result).inputs.extra_mhz, in.extra_mhz) << "the inputs stay as given";
}

// Wheeler's L = a²N²/(9a + 10ℓ) in inches and µH holds long windings to about 1 %: a check of
// the model's units that owes nothing to the golden table.
TEST(SheetGoldenTest, LongWindingsMeetWheelersFormula) {
    constexpr double kInch = 2.54;
    int long_windings = 0;
    for (const golden::GoldenSheet& g : golden::kSheets) {
        if (!g.inputs.coil || g.inputs.coil->wire_mm) continue;
        SCOPED_TRACE(g.name);
        const Sheet sheet = std::get<Sheet>(ComputeSheet(g.inputs));
        for (const BandSheet& band : sheet.bands) {
            if (band.coil->length_cm < g.inputs.coil->diameter_cm) continue;
            ++long_windings;
            const double a = g.inputs.coil->diameter_cm / 2 / kInch;
            const double length = band.coil->length_cm / kInch;
            const double n = band.coil->turns;
            EXPECT_NEAR(a * a * n * n / (9 * a + 10 * length) / band.l_uh, 1, 0.02) << band.mhz << " MHz";
        }
    }
    EXPECT_GT(long_windings, 0);
}

}  // namespace
}  // namespace tubepi::sheet
