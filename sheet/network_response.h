// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The network between the tube, a source of internal resistance Rl, and the load R2, through
// chained ABCD matrices: H = V_load / V_source.

#include <vector>

#include "sheet/pi_design.h"

namespace tubepi::sheet {

double ResponseMagnitude(const NetworkParts& parts, double rl_ohms, double load_ohms, double omega);

// |H| of any lossless network at match, the largest it can be: ½·√(R2/Rl).
double MatchedResponse(double rl_ohms, double load_ohms);

// 20·log10(|H(f0)|/|H(f)|), with |H(f0)| the matched response.
double AttenuationDb(const NetworkParts& parts, double rl_ohms, double load_ohms, double omega);

// From 0.5·f0 to 5·f0, evenly spaced on a log scale, f0 itself among the points.
std::vector<ResponsePoint> ResponseCurve(const NetworkParts& parts, double rl_ohms, double load_ohms,
                                         double band_mhz);

}  // namespace tubepi::sheet
