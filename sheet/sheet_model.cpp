// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/sheet_model.h"

#include <algorithm>
#include <iterator>

#include "core/pi_network.h"
#include "sheet/network_response.h"
#include "sheet/part_ratings.h"
#include "sheet/pi_design.h"
#include "sheet/sheet_checks.h"
#include "sheet/tapped_coil.h"

namespace tubepi::sheet {

namespace {

// Turns the inputs into a finished sheet or the reason there is none. ComputeSheet checks the
// inputs, derives the tube's load, checks the design against it, and only then computes reactances
// and ratings, once for all bands because they do not depend on frequency. ComputeBand turns these
// into parts, ratings, attenuation, windings and curves at one frequency. A last pass refuses the
// whole sheet if any band holds a non-finite figure.
constexpr double kPicofarads = 1e12;
constexpr double kMicrohenries = 1e6;

// What every band shares: the tube's load and the reactances of both networks.
struct Design {
    // A reference, so the inputs must outlive the Design; ComputeSheet keeps both only for its own
    // call.
    const SheetInputs& in;
    TubeLoad tube;
    Reactances chosen;
    // Empty when RefuseDesign turns the other network down; the bands then have no second curve.
    std::optional<Reactances> other;
    PartRatings ratings;
};

Network OtherNetwork(Network network) { return network == Network::Pi ? Network::PiL : Network::Pi; }

BandSheet ComputeBand(const Design& design, double mhz) {
    const SheetInputs& in = design.in;
    const PartRatings& r = design.ratings;
    const double omega = AngularFrequency(mhz);
    const NetworkParts parts = PartsAt(design.chosen, omega);
    const double rl = design.tube.rl_ohms;

    BandSheet band{};
    band.mhz = mhz;
    band.c1_pf = parts.c1 * kPicofarads;
    // Stays empty when Cout uses up all of C1: 120 pF with a Cout of 30 leaves 90, while 20 pF
    // leaves nothing to fit.
    if (band.c1_pf > in.cout_pf) band.c1_net_pf = band.c1_pf - in.cout_pf;
    band.l_uh = parts.l * kMicrohenries;
    band.c2_pf = parts.c2 * kPicofarads;
    band.c1_peak_v = r.c1_peak_v;
    band.c2_peak_v = r.c2_peak_v;
    band.c1_rating_v = in.margin * r.c1_peak_v;
    band.c2_rating_v = in.margin * r.c2_peak_v;
    band.c1_rms_a = r.c1_rms_a;
    band.c2_rms_a = r.c2_rms_a;
    band.l_rms_a = r.l_rms_a;
    band.c1_var = r.c1_var;
    band.c2_var = r.c2_var;
    band.l_var = r.l_var;
    band.harmonic2_db = AttenuationDb(parts, rl, in.load_ohms, 2 * omega);
    band.harmonic3_db = AttenuationDb(parts, rl, in.load_ohms, 3 * omega);
    // Must precede the coil step, which reads pi_l to decide whether a second winding is needed.
    if (parts.l2) band.pi_l = PiLSection{*parts.l2 * kMicrohenries, r.l2_rms_a, r.l2_var};
    if (in.coil) {
        band.coil = WindCoil(band.l_uh, *in.coil);
        if (band.pi_l) band.l2_coil = WindCoil(band.pi_l->l2_uh, *in.coil);
    }
    band.curve = ResponseCurve(parts, rl, in.load_ohms, mhz);
    // The other network supplies only this curve; the ratings and harmonic figures belong to the
    // chosen one.
    if (design.other) band.other_curve = ResponseCurve(PartsAt(*design.other, omega), rl, in.load_ohms, mhz);
    return band;
}

// A frequency given twice, or one of the nine again, would only repeat a row.
std::vector<double> ExtraBands(std::vector<double> mhz) {
    // std::unique drops only neighbouring duplicates, hence the sort: 10.1, 7, 10.1 becomes 7,
    // 10.1, and then 7 goes as one of the nine. Matching is exact, so 7.001 keeps its row.
    std::sort(mhz.begin(), mhz.end());
    mhz.erase(std::unique(mhz.begin(), mhz.end()), mhz.end());
    std::erase_if(mhz, [](double f) {
        return std::find(std::begin(kBandsMhz), std::end(kBandsMhz), f) != std::end(kBandsMhz);
    });
    return mhz;
}

}  // namespace

SheetResult ComputeSheet(const SheetInputs& inputs) {
    if (auto refusal = RefuseInputs(inputs)) return *refusal;
    const TubeLoad tube = LoadOfTube(inputs.ua_v, inputs.ia_a, inputs.tube_class);
    if (auto refusal = RefuseDesign(inputs.network, inputs, tube)) return *refusal;
    const double q = inputs.q;
    const double r2 = inputs.load_ohms;
    const double rm = inputs.rm_ohms;

    const Network other = OtherNetwork(inputs.network);
    const Reactances chosen = DesignReactances(inputs.network, q, tube.rl_ohms, r2, rm);
    Design design{inputs, tube, chosen, std::nullopt, RateParts(chosen, tube, r2)};
    // A refusal here does not fail the sheet, it only leaves the comparison out.
    if (!RefuseDesign(other, inputs, tube)) design.other = DesignReactances(other, q, tube.rl_ohms, r2, rm);

    // The lower limit counts as inside the range, the upper one as outside.
    const bool outside = tube.rl_ohms < kLeastLoadOhms || tube.rl_ohms >= kMostLoadOhms;
    Sheet sheet{inputs, tube.rl_ohms, tube.power_w, outside, {}};
    // An upper bound, as ExtraBands may drop some of the frequencies.
    sheet.bands.reserve(std::size(kBandsMhz) + inputs.extra_mhz.size());
    for (const double mhz : kBandsMhz) sheet.bands.push_back(ComputeBand(design, mhz));
    for (const double mhz : ExtraBands(inputs.extra_mhz)) sheet.bands.push_back(ComputeBand(design, mhz));
    if (!IsAllFinite(sheet)) return Refusal{.kind = RefusalKind::ResultNotFinite};
    return sheet;
}

}  // namespace tubepi::sheet
