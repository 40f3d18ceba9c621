// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/pi_design.h"

#include <cmath>
#include <numbers>

namespace tubepi::sheet {

namespace {

struct ClassFactors {
    double k;           // Rl = Ua / (K·Ia)
    double efficiency;  // P = Ua·Ia·η
};

ClassFactors FactorsOf(TubeClass tube_class) {
    switch (tube_class) {
        case TubeClass::AB: return {1.46, 0.5};
        case TubeClass::B: return {1.57, 0.6};
        case TubeClass::C: return {2.0, 0.65};
    }
    // Reached only by a value outside the three enumerators, which then counts as class AB.
    return {1.46, 0.5};
}

}  // namespace

// For 2000 V and 0.5 A in class B: Rl = 2000 / (1.57·0.5), about 2548 Ω, and P = 2000·0.5·0.6 =
// 600 W.
TubeLoad LoadOfTube(double ua_v, double ia_a, TubeClass tube_class) {
    const ClassFactors factors = FactorsOf(tube_class);
    return {ua_v / (factors.k * ia_a), ua_v * ia_a * factors.efficiency};
}

Reactances DesignReactances(Network network, double q, double rl_ohms, double load_ohms, double rm_ohms) {
    const double ro = network == Network::PiL ? rm_ohms : load_ohms;
    const double q2 = q * q + 1;
    const double ratio = rl_ohms / ro;
    Reactances x{};
    x.ro_ohms = ro;
    x.xc1 = rl_ohms / q;
    // Needs Rl/Ro below Q² + 1, or the root has no real value. With Q = 12, Rl = 2500 and Ro = 50
    // the ratio is 50 against 145, so XC2' is about 36.3 Ω and XL about 231 Ω.
    x.xc2_pi = ro * std::sqrt(ratio / (q2 - ratio));
    x.xl = (q * rl_ohms + rl_ohms * ro / x.xc2_pi) / q2;
    x.xc2 = x.xc2_pi;
    if (network == Network::PiL) {
        // The L section from Rm down to R2; its shunt capacitor stands beside C2'.
        const double ql = std::sqrt(rm_ohms / load_ohms - 1);
        const double xcl = rm_ohms / ql;
        // Rm must exceed R2 for a real ql: 300 Ω down to 50 Ω gives ql = √5 and XL2 of about 112
        // Ω.
        x.xl2 = ql * load_ohms;
        x.xc2 = x.xc2_pi * xcl / (x.xc2_pi + xcl);
    }
    return x;
}

double AngularFrequency(double mhz) { return 2 * std::numbers::pi * mhz * 1e6; }

NetworkParts PartsAt(const Reactances& x, double omega) {
    // C = 1/(ω·X) and L = X/ω, so ω must not be zero.
    NetworkParts parts{1 / (omega * x.xc1), x.xl / omega, 1 / (omega * x.xc2), std::nullopt};
    if (x.xl2) parts.l2 = *x.xl2 / omega;
    return parts;
}

}  // namespace tubepi::sheet
