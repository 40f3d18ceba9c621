// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/solenoid.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace tubepi::sheet {

namespace {

constexpr double kMicrohenries = 1e6;

struct Elliptic {
    double first;              // K(k)
    double first_less_second;  // (K − E)/k², which stays exact as k → 0 where K − E cancels
};

// By the arithmetic-geometric mean, with E/K = 1 − Σ 2ⁿ⁻¹·cₙ² and c₀ = k. cₙ₊₁ = cₙ²/(4·aₙ₊₁)
// keeps cₙ free of the cancellation in (aₙ − bₙ)/2; qₙ = cₙ/k carries the division by k².
Elliptic CompleteElliptic(double k, double k_prime) {
    double a = 1;
    double b = k_prime;
    double q = 1;
    double weight = 0.5;
    double sum = weight;  // Σ 2ⁿ⁻¹·qₙ²
    // Quadratic convergence: a handful of steps; the bound only stops k' = 0, where K is infinite.
    for (int step = 0; step < 64 && q * k > std::numeric_limits<double>::epsilon() * a; ++step) {
        const double next_a = (a + b) / 2;
        b = std::sqrt(a * b);
        q = q * q * k / (4 * next_a);
        a = next_a;
        weight *= 2;
        sum += weight * q * q;
    }
    const double first = std::numbers::pi / (2 * a);
    return {first, first * sum};
}

double Square(double x) { return x * x; }

// Rosa's correction for the mutual inductance of round turns against a sheet, in Grover's
// series in 1/N (written in Horner's form, so that a tiny N gives an infinity, never a NaN).
double MutualCorrection(double turns) {
    const double x = 1 / turns;
    const double x2 = x * x;
    const double series =
        x * (-0.33084236 + x2 * (-1.0 / 120 + x2 * (1.0 / 504 + x2 * (-0.0011923 + 0.0005068 * x2))));
    return std::log(2 * std::numbers::pi) - 1.5 - std::log(turns) / (6 * turns) + series;
}

}  // namespace

double NagaokaCoefficient(double diameter, double length) {
    const double hypotenuse = std::hypot(diameter, length);
    const double k = diameter / hypotenuse;
    const double k_prime = length / hypotenuse;
    const Elliptic elliptic = CompleteElliptic(k, k_prime);
    const double second = elliptic.first - k * k * elliptic.first_less_second;
    // 4/(3π·k')·[(k'²/k²)·K − ((k'² − k²)/k²)·E − k], regrouped as (k'²/k²)·(K − E) + E − k.
    return 4 / (3 * std::numbers::pi * k_prime) * (k_prime * k_prime * elliptic.first_less_second + second - k);
}

double SolenoidMicrohenries(double turns, double diameter_cm, double pitch_mm, std::optional<double> wire_mm) {
    const double pitch = pitch_mm / 1000;
    const double sheet_diameter = diameter_cm / 100 + (wire_mm ? *wire_mm / 1000 : 0);
    const double radius = sheet_diameter / 2;
    // μ0·π·r²·N²/ℓ with ℓ = N·p.
    double henries = kMu0 * std::numbers::pi * Square(radius) * turns / pitch
                     * NagaokaCoefficient(sheet_diameter, turns * pitch);
    if (wire_mm) {
        const double self = 1.25 - std::log(2 * pitch / (*wire_mm / 1000));
        henries -= kMu0 * radius * turns * (self + MutualCorrection(turns));
    }
    return henries * kMicrohenries;
}

}  // namespace tubepi::sheet
