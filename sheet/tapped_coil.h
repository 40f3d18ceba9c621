#pragma once

// Turns of a single-layer air-core coil on a given former.

#include "sheet/sheet_model.h"

namespace tubepi::sheet {

// From L = D²·N²/(45·D + 100·ℓ), L in µH, D and ℓ in cm, with ℓ = N·pitch.
CoilWinding WindCoil(double l_uh, const CoilFormer& former);

}  // namespace tubepi::sheet
