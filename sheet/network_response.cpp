// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/network_response.h"

#include <cmath>
#include <complex>

namespace tubepi::sheet {

namespace {

using Complex = std::complex<double>;

// The chain matrix of a two-port, with V1 = a·V2 + b·I2 and I1 = c·V2 + d·I2. Sections in cascade
// multiply in order from source to load, and the product is not commutative.
struct Abcd {
    Complex a, b, c, d;
};

Abcd operator*(const Abcd& m, const Abcd& n) {
    return {m.a * n.a + m.b * n.c, m.a * n.b + m.b * n.d, m.c * n.a + m.d * n.c, m.c * n.b + m.d * n.d};
}

Abcd Shunt(Complex admittance) { return {1.0, 0.0, admittance, 1.0}; }

Abcd Series(Complex impedance) { return {1.0, impedance, 0.0, 1.0}; }

// Intervals below and above f0: about the same step on a log scale each side, 201 points.
constexpr int kStepsBelow = 60;
// ln 2 / 60 and ln 5 / 140 are both about 0.0115, hence the two different counts; changing a ratio
// means changing its count.
constexpr int kStepsAbove = 140;
constexpr double kLowestRatio = 0.5;
constexpr double kHighestRatio = 5;

}  // namespace

double ResponseMagnitude(const NetworkParts& parts, double rl_ohms, double load_ohms, double omega) {
    const Complex jw(0, omega);
    Abcd m = Shunt(jw * parts.c1) * Series(jw * parts.l) * Shunt(jw * parts.c2);
    // L2 comes last in the chain, between C2 and the load.
    if (parts.l2) m = m * Series(jw * *parts.l2);
    // The source sees V1 + Rl·I1, and I2 = V2 / R2, so the sum is V_source / V_load and its
    // inverse is |H|.
    return 1 / std::abs(m.a + m.b / load_ohms + rl_ohms * m.c + rl_ohms * m.d / load_ohms);
}

double MatchedResponse(double rl_ohms, double load_ohms) { return 0.5 * std::sqrt(load_ohms / rl_ohms); }

double AttenuationDb(const NetworkParts& parts, double rl_ohms, double load_ohms, double omega) {
    return 20 * std::log10(MatchedResponse(rl_ohms, load_ohms) /
                           ResponseMagnitude(parts, rl_ohms, load_ohms, omega));
}

std::vector<ResponsePoint> ResponseCurve(const NetworkParts& parts, double rl_ohms, double load_ohms,
                                         double band_mhz) {
    std::vector<ResponsePoint> curve;
    curve.reserve(kStepsBelow + kStepsAbove + 1);
    const auto add = [&](double mhz) {
        curve.push_back({mhz, AttenuationDb(parts, rl_ohms, load_ohms, AngularFrequency(mhz))});
    };
    // Counting down to 1 keeps the frequencies rising from 0.5·f0 and leaves f0 itself to the next
    // loop, so it appears once.
    for (int i = kStepsBelow; i > 0; --i) {
        add(band_mhz * std::pow(kLowestRatio, static_cast<double>(i) / kStepsBelow));
    }
    for (int i = 0; i <= kStepsAbove; ++i) {
        add(band_mhz * std::pow(kHighestRatio, static_cast<double>(i) / kStepsAbove));
    }
    return curve;
}

}  // namespace tubepi::sheet
