#pragma once

// Turns of a single-layer air-core coil on a given former.

#include "sheet/sheet_model.h"

namespace tubepi::sheet {

// The N at which the solenoid model (sheet/solenoid.h) gives `l_uh`, to well within 1e-9
// relative; ℓ = N·pitch. Non-finite where no N does, which the sheet then refuses.
CoilWinding WindCoil(double l_uh, const CoilFormer& former);

}  // namespace tubepi::sheet
