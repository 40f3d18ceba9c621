// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "sheet/network_response.h"
#include "sheet/pi_design.h"
#include "sheet/sheet_model.h"

namespace tubepi::sheet {
namespace {

struct Design {
    Network network;
    double rl_ohms, q, load_ohms, rm_ohms, mhz;
};

// Low and high Q, loads below and above 50 Ω, Rm near either end of its range.
const Design kDesigns[] = {
    {Network::Pi, 2739.7, 12, 50, 300, 1.8},   {Network::Pi, 5000, 30, 50, 300, 50},
    {Network::Pi, 600, 5, 75, 300, 14},        {Network::Pi, 1200, 7, 25, 300, 144},
    {Network::PiL, 2739.7, 12, 50, 300, 3.5}, {Network::PiL, 2739.7, 5, 50, 300, 28},
    {Network::PiL, 8000, 30, 75, 7900, 7},    {Network::PiL, 1000, 9, 12.5, 13, 24.7},
};

TEST(SheetResponseTest, EveryNetworkMatchesAtItsOwnFrequency) {
    for (const Design& d : kDesigns) {
        SCOPED_TRACE(::testing::Message() << (d.network == Network::Pi ? "Pi" : "Pi-L") << " Rl " << d.rl_ohms
                                          << " Q " << d.q << " R2 " << d.load_ohms << " Rm " << d.rm_ohms);
        const double omega = AngularFrequency(d.mhz);
        const NetworkParts parts = PartsAt(DesignReactances(d.network, d.q, d.rl_ohms, d.load_ohms, d.rm_ohms), omega);
        const double matched = 0.5 * std::sqrt(d.load_ohms / d.rl_ohms);
        EXPECT_NEAR(ResponseMagnitude(parts, d.rl_ohms, d.load_ohms, omega) / matched, 1, 1e-12);
        // Off the band's frequency the load takes less than all the source can give.
        EXPECT_LT(ResponseMagnitude(parts, d.rl_ohms, d.load_ohms, 0.9 * omega), matched);
        EXPECT_LT(ResponseMagnitude(parts, d.rl_ohms, d.load_ohms, 1.1 * omega), matched);
    }
}

Sheet PiLSheetWithExtraBand() {
    SheetInputs in;
    in.ua_v = 2000;
    in.ia_a = 0.5;
    in.network = Network::PiL;
    in.extra_mhz = {0.137};
    return std::get<Sheet>(ComputeSheet(in));
}

void ExpectCurveShape(const std::vector<ResponsePoint>& curve, double mhz) {
    ASSERT_GE(curve.size(), 180u);
    ASSERT_LE(curve.size(), 220u);
    EXPECT_DOUBLE_EQ(curve.front().mhz, mhz / 2);
    EXPECT_DOUBLE_EQ(curve.back().mhz, mhz * 5);
    const double mean_step = std::log(10.0) / static_cast<double>(curve.size() - 1);
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const double step = std::log(curve[i].mhz / curve[i - 1].mhz);
        ASSERT_NEAR(step, mean_step, 0.01 * mean_step) << "point " << i;
    }
    const auto own = std::find_if(curve.begin(), curve.end(), [&](const ResponsePoint& p) { return p.mhz == mhz; });
    ASSERT_NE(own, curve.end()) << "the band's own frequency is not a point";
    EXPECT_NEAR(own->attenuation_db, 0, 1e-9);
    // A lossless network cannot pass more than it does at match: no point below 0 dB.
    for (const ResponsePoint& p : curve) EXPECT_GT(p.attenuation_db, -1e-9) << p.mhz << " MHz";
}

TEST(SheetResponseTest, CurvesSpanHalfToFiveTimesTheBandAndReadZeroAtIt) {
    const Sheet sheet = PiLSheetWithExtraBand();
    for (const BandSheet& band : sheet.bands) {
        SCOPED_TRACE(::testing::Message() << band.mhz << " MHz");
        ExpectCurveShape(band.curve, band.mhz);
        ExpectCurveShape(band.other_curve, band.mhz);
    }
}

TEST(SheetResponseTest, CurvesAgreeWithTheBandsHarmonics) {
    const Sheet sheet = PiLSheetWithExtraBand();
    for (const BandSheet& band : sheet.bands) {
        // The curve's points are not at 2·f and 3·f; its neighbours must bracket the harmonics.
        for (const auto& [n, db] : {std::pair{2.0, band.harmonic2_db}, std::pair{3.0, band.harmonic3_db}}) {
            const auto above = std::find_if(band.curve.begin(), band.curve.end(),
                                            [&](const ResponsePoint& p) { return p.mhz >= n * band.mhz; });
            ASSERT_NE(above, band.curve.begin());
            EXPECT_LE(std::prev(above)->attenuation_db, db + 1e-9) << n << "·" << band.mhz << " MHz";
            EXPECT_GE(above->attenuation_db, db - 1e-9) << n << "·" << band.mhz << " MHz";
        }
    }
}

}  // namespace
}  // namespace tubepi::sheet
