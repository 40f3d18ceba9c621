// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/sheet_checks.h"

#include <algorithm>
#include <cmath>

namespace tubepi::sheet {

namespace {

// Decides whether a design can be computed and whether its finished figures can be shown.
// RefuseInputs looks at the raw inputs; RefuseDesign then needs the tube's load worked out from
// them and weighs the resistances against Q. Both stop at the first reason found and return it
// with the figures for its message, or return nothing when the way is clear. IsAllFinite comes
// last and walks the computed sheet. Nothing is stored between calls, so RefuseDesign can be asked
// about either network for the same inputs.
constexpr double kQLowest = 5;
// Also bounds the advice in RefuseDesign: a ratio Rl/Ro of 30² + 1 = 901 or more is beyond every
// accepted Q.
constexpr double kQHighest = 30;

Refusal Refuse(RefusalKind kind, double value) { return Refusal{.kind = kind, .value = value}; }

bool IsFinitePositive(double value) { return value > 0 && std::isfinite(value); }

}  // namespace

// Each check states what it accepts, so a NaN, which compares false, is refused too.
std::optional<Refusal> RefuseInputs(const SheetInputs& in) {
    // The order of the checks decides which refusal is reported when several inputs are bad. Rm is
    // left to RefuseDesign, which knows the Rl it must stay below.
    if (!IsFinitePositive(in.ua_v)) return Refuse(RefusalKind::VoltageNotPositive, in.ua_v);
    if (!IsFinitePositive(in.ia_a)) return Refuse(RefusalKind::CurrentNotPositive, in.ia_a);
    if (!(in.q >= kQLowest && in.q <= kQHighest)) return Refuse(RefusalKind::QOutOfRange, in.q);
    if (!IsFinitePositive(in.load_ohms)) return Refuse(RefusalKind::LoadNotPositive, in.load_ohms);
    // Zero is accepted here, unlike in the checks for positive values.
    if (!(in.cout_pf >= 0 && std::isfinite(in.cout_pf))) return Refuse(RefusalKind::CoutNegative, in.cout_pf);
    if (!(in.margin >= 1 && std::isfinite(in.margin))) return Refuse(RefusalKind::MarginBelowOne, in.margin);
    for (const double mhz : in.extra_mhz) {
        if (!IsFinitePositive(mhz)) return Refuse(RefusalKind::FrequencyNotPositive, mhz);
    }
    // The former is optional, and so is its wire; an absent one is not checked. Diameter, pitch
    // and wire are each validated before wire and pitch are compared.
    if (in.coil) {
        const CoilFormer& coil = *in.coil;
        if (!IsFinitePositive(coil.diameter_cm)) {
            return Refuse(RefusalKind::CoilDiameterNotPositive, coil.diameter_cm);
        }
        if (!IsFinitePositive(coil.pitch_mm)) return Refuse(RefusalKind::CoilPitchNotPositive, coil.pitch_mm);
        if (coil.wire_mm && !IsFinitePositive(*coil.wire_mm)) {
            return Refuse(RefusalKind::WireNotPositive, *coil.wire_mm);
        }
        // Touching turns are the closest winding there is.
        if (coil.wire_mm && *coil.wire_mm > coil.pitch_mm) {
            return Refusal{
                .kind = RefusalKind::WireThickerThanPitch, .value = *coil.wire_mm, .pitch_mm = coil.pitch_mm};
        }
    }
    return std::nullopt;
}

std::optional<Refusal> RefuseDesign(Network network, const SheetInputs& inputs, const TubeLoad& tube) {
    const double rl_ohms = tube.rl_ohms;
    const double load_ohms = inputs.load_ohms;
    const double rm_ohms = inputs.rm_ohms;
    // Inputs that are each finite can still overflow once combined, so the derived load is checked
    // before any comparison uses it.
    if (!std::isfinite(rl_ohms) || !std::isfinite(tube.power_w)) {
        return Refusal{.kind = RefusalKind::ResultNotFinite};
    }
    // Comes before the Rm check: with Rl at or below the load no Rm could fit between them, and
    // asking for another Rm would be useless advice.
    if (network == Network::PiL && !(load_ohms < rl_ohms)) {
        return Refusal{.kind = RefusalKind::PiLNeedsRlAboveLoad, .rl_ohms = rl_ohms, .load_ohms = load_ohms};
    }
    // Q² + 1 > Rl/Ro: the Q given sets the least Ro, the highest Q the least any Q can serve.
    const double q2 = inputs.q * inputs.q + 1;
    const double highest_q2 = kQHighest * kQHighest + 1;
    const auto rm_outside = [&](double ro_min) {
        return Refusal{.kind = RefusalKind::RmOutsideRange, .value = rm_ohms, .rl_ohms = rl_ohms,
                       .load_ohms = load_ohms, .ro_min = ro_min};
    };
    // A Pi ignores Rm, but a non-finite one would still stand in the sheet's inputs.
    const bool rm_needed = network == Network::PiL || !std::isfinite(rm_ohms);
    // A NaN Rm fails both comparisons and is refused here, for a Pi too. With Rl = 2740, a load of
    // 50 and Q = 12, ro_min is max(50, 2740/145), that is 50.
    if (rm_needed && !(load_ohms < rm_ohms && rm_ohms < rl_ohms)) return rm_outside(std::max(load_ohms, rl_ohms / q2));
    // The resistance Rl is first brought down to: Rm for a Pi-L, the load itself for a Pi.
    const double ro_ohms = network == Network::PiL ? rm_ohms : load_ohms;
    const double ratio = rl_ohms / ro_ohms;
    // Strict, so equality is refused. 2740 Ω into 50 Ω is a ratio of 54.8: Q = 12 gives 145 and
    // passes, Q = 5 gives 26 and does not.
    if (q2 > ratio) return std::nullopt;
    // Below 901 the root stays under 30, so the Q suggested is within the accepted range; a ratio
    // of 54.8 gives √53.8, about 7.3.
    if (ratio < highest_q2) {
        return Refusal{.kind = RefusalKind::QTooLow, .rl_ohms = rl_ohms, .ro_ohms = ro_ohms,
                       .load_ohms = load_ohms, .q_min = std::sqrt(ratio - 1)};
    }
    // No Q in range will do: a higher Rm will, or for a Pi another load or another tube.
    if (network == Network::PiL) return rm_outside(rl_ohms / q2);
    // Both limits use the highest Q rather than the one given: into 50 Ω, rl_max is 50 × 901 =
    // 45050 Ω.
    return Refusal{.kind = RefusalKind::NoQForLoads, .rl_ohms = rl_ohms, .ro_ohms = ro_ohms, .load_ohms = load_ohms,
                   .ro_min = rl_ohms / highest_q2, .rl_max = ro_ohms * highest_q2};
}

namespace {

// A missing figure counts as finite, since there is nothing to show.
bool IsFinite(const std::optional<double>& value) { return !value || std::isfinite(*value); }

bool IsFinite(const CoilWinding& coil) { return std::isfinite(coil.turns) && std::isfinite(coil.length_cm); }

// An empty curve passes, as other_curve is empty where the other network cannot be built.
bool IsFinite(const std::vector<ResponsePoint>& curve) {
    for (const ResponsePoint& point : curve) {
        if (!std::isfinite(point.mhz) || !std::isfinite(point.attenuation_db)) return false;
    }
    return true;
}

bool IsFinite(const BandSheet& b) {
    // The members are listed by hand, so a new plain figure in BandSheet is guarded only once it
    // is added here.
    for (const double value : {b.mhz, b.c1_pf, b.l_uh, b.c2_pf, b.c1_peak_v, b.c2_peak_v, b.c1_rating_v,
                               b.c2_rating_v, b.c1_rms_a, b.c2_rms_a, b.l_rms_a, b.c1_var, b.c2_var, b.l_var,
                               b.harmonic2_db, b.harmonic3_db}) {
        if (!std::isfinite(value)) return false;
    }
    if (b.pi_l && !(std::isfinite(b.pi_l->l2_uh) && std::isfinite(b.pi_l->l2_rms_a) &&
                    std::isfinite(b.pi_l->l2_var))) {
        return false;
    }
    // WindCoil returns NaN turns when it finds no winding, and this is where that turns into a
    // refusal.
    return IsFinite(b.c1_net_pf) && (!b.coil || IsFinite(*b.coil)) && (!b.l2_coil || IsFinite(*b.l2_coil)) &&
           IsFinite(b.curve) && IsFinite(b.other_curve);
}

}  // namespace

// Leaves sheet.inputs out, because RefuseInputs and RefuseDesign have already turned away
// non-finite inputs.
bool IsAllFinite(const Sheet& sheet) {
    if (!std::isfinite(sheet.load_resistance_ohms) || !std::isfinite(sheet.output_power_w)) return false;
    for (const BandSheet& band : sheet.bands) {
        if (!IsFinite(band)) return false;
    }
    return true;
}

}  // namespace tubepi::sheet
