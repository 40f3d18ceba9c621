// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/tapped_coil.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "sheet/solenoid.h"

namespace tubepi::sheet {

namespace {

// Enough halvings or doublings to cross the whole range of a double.
constexpr int kWidestSearch = 2200;
// The bisection stops here, far inside the 1e-9 the turns are promised to.
constexpr double kTolerance = 1e-14;

}  // namespace

CoilWinding WindCoil(double l_uh, const CoilFormer& former) {
    const auto inductance = [&](double turns) {
        return SolenoidMicrohenries(turns, former.diameter_cm, former.pitch_mm, former.wire_mm);
    };
    // L grows with N. Start from a long coil's N (K_L = 1, so too few turns), then bracket.
    const double radius_m = (former.diameter_cm / 100 + former.wire_mm.value_or(0) / 1000) / 2;
    double guess = l_uh * 1e-6 * (former.pitch_mm / 1000) / (kMu0 * std::numbers::pi * radius_m * radius_m);
    if (!(guess > 0 && std::isfinite(guess))) guess = 1;
    double low = guess;
    double high = guess;
    for (int i = 0; i < kWidestSearch && inductance(low) > l_uh; ++i) low /= 2;
    for (int i = 0; i < kWidestSearch && inductance(high) < l_uh; ++i) high *= 2;
    if (!(inductance(low) <= l_uh && inductance(high) >= l_uh)) {
        const double none = std::numeric_limits<double>::quiet_NaN();
        return {none, none};
    }
    while (high - low > kTolerance * high) {
        const double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high) break;
        (inductance(middle) < l_uh ? low : high) = middle;
    }
    const double turns = low + (high - low) / 2;
    return {turns, turns * former.pitch_mm / 10};
}

}  // namespace tubepi::sheet
