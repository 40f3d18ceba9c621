// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/part_ratings.h"

#include <cmath>

namespace tubepi::sheet {

PartRatings RateParts(const Reactances& x, const TubeLoad& tube, double load_ohms) {
    const double p = tube.power_w;
    const double ro = x.ro_ohms;
    PartRatings r{};
    r.c1_peak_v = std::sqrt(2 * p * tube.rl_ohms);
    r.c2_peak_v = std::sqrt(2 * p * ro);
    r.c1_rms_a = std::sqrt(p * tube.rl_ohms) / x.xc1;
    r.c2_rms_a = std::sqrt(p * ro) / x.xc2;
    // The coil carries the output node's current: the load's part and C2' in quadrature.
    const double ro_over_xc2 = ro / x.xc2_pi;
    r.l_rms_a = std::sqrt(p / ro) * std::sqrt(1 + ro_over_xc2 * ro_over_xc2);
    r.c1_var = r.c1_rms_a * r.c1_rms_a * x.xc1;
    r.c2_var = r.c2_rms_a * r.c2_rms_a * x.xc2;
    r.l_var = r.l_rms_a * r.l_rms_a * x.xl;
    if (x.xl2) {
        r.l2_rms_a = std::sqrt(p / load_ohms);
        r.l2_var = r.l2_rms_a * r.l2_rms_a * *x.xl2;
    }
    return r;
}

}  // namespace tubepi::sheet
