// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The inductance of a single-layer solenoid: Nagaoka's current sheet, and with a round wire
// Rosa's corrections for the wire's own and mutual inductance (Rosa 1907, in Grover's form).

#include <numbers>
#include <optional>

namespace tubepi::sheet {

// The classical µ0, H/m; the SI value of 2019 differs by 5e-10, below what the sheet shows.
inline constexpr double kMu0 = 4e-7 * std::numbers::pi;

// Nagaoka's coefficient of a current sheet of diameter d and length ℓ (any one unit).
double NagaokaCoefficient(double diameter, double length);

// L in µH of `turns` turns at `pitch_mm` on a former of `diameter_cm`; with `wire_mm` the
// current sheet runs through the wire's centres (diameter former + wire) and Rosa's
// corrections apply.
double SolenoidMicrohenries(double turns, double diameter_cm, double pitch_mm, std::optional<double> wire_mm);

}  // namespace tubepi::sheet
