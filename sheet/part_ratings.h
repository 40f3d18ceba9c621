// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What each part carries at full power into a matched load. The reactances are the same at
// every band, so are the ratings.

#include "sheet/pi_design.h"

namespace tubepi::sheet {

struct PartRatings {
    double c1_peak_v, c2_peak_v;
    double c1_rms_a, c2_rms_a, l_rms_a, l2_rms_a;  // l2: Pi-L only
    double c1_var, c2_var, l_var, l2_var;
};

PartRatings RateParts(const Reactances& x, const TubeLoad& tube, double load_ohms);

}  // namespace tubepi::sheet
