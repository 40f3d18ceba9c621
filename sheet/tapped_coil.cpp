#include "sheet/tapped_coil.h"

#include <cmath>

namespace tubepi::sheet {

CoilWinding WindCoil(double l_uh, const CoilFormer& former) {
    const double d = former.diameter_cm;
    const double p = former.pitch_mm;
    // The positive root of D²·N² − 10·p·L·N − 45·D·L = 0 (ℓ = N·p/10 cm).
    const double root = std::sqrt(100 * p * p * l_uh * l_uh + 180 * d * d * d * l_uh);
    const double turns = (10 * p * l_uh + root) / (2 * d * d);
    return {turns, turns * p / 10};
}

}  // namespace tubepi::sheet
