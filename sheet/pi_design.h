// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tube's load and the network's reactances. The reactances do not depend on the band: each
// band only turns them into capacitances and inductances at its own ω.

#include <optional>

#include "sheet/sheet_model.h"

namespace tubepi::sheet {

struct TubeLoad {
    double rl_ohms;
    double power_w;
};

TubeLoad LoadOfTube(double ua_v, double ia_a, TubeClass tube_class);

struct Reactances {
    double ro_ohms;  // what the Pi part works into: R2, or Rm for Pi-L
    double xc1, xl;
    double xc2;                 // the shunt reactance at the output node; for Pi-L XC2' ∥ XCL
    double xc2_pi;              // the Pi part's own XC2'
    std::optional<double> xl2;  // Pi-L: the series L2 down to the load
};

// Assumes RefuseDesign accepted the same figures.
Reactances DesignReactances(Network network, double q, double rl_ohms, double load_ohms, double rm_ohms);

// The parts of one band, in farads and henries.
struct NetworkParts {
    double c1, l, c2;
    std::optional<double> l2;
};

double AngularFrequency(double mhz);

NetworkParts PartsAt(const Reactances& x, double omega);

}  // namespace tubepi::sheet
