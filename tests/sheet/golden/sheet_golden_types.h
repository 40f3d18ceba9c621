// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shape of the sheet's golden table, which make_sheet_golden.py fills in sheet_golden.h.

#include <optional>
#include <vector>

#include "sheet/sheet_model.h"

namespace tubepi::sheet::golden {

struct GoldenBand {
    double mhz;
    double c1_pf;
    std::optional<double> c1_net_pf;
    double l_uh, c2_pf;
    double c1_peak_v, c2_peak_v, c1_rating_v, c2_rating_v;
    double c1_rms_a, c2_rms_a, l_rms_a;
    double c1_var, c2_var, l_var;
    double harmonic2_db, harmonic3_db;
    std::optional<PiLSection> pi_l;
    std::optional<CoilWinding> coil, l2_coil;
    double curve_low_db, curve_high_db;  // at 0.5·f and 5·f
    std::optional<double> other_low_db, other_high_db;  // the other network, where it exists
};

struct GoldenSheet {
    const char* name;
    SheetInputs inputs;
    double rl_ohms, power_w;
    std::vector<GoldenBand> bands;
};

}  // namespace tubepi::sheet::golden
