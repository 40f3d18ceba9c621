// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The winding of a single-layer air-core coil for a given inductance on a given former: the
// exact solenoid model of sheet/solenoid.h solved for the turns, which it gives in no closed form.

#include "sheet/sheet_model.h"

namespace tubepi::sheet {

// The N at which the solenoid model (sheet/solenoid.h) gives `l_uh`, to well within 1e-9
// relative; ℓ = N·pitch. Non-finite where no N does, which the sheet then refuses.
CoilWinding WindCoil(double l_uh, const CoilFormer& former);

}  // namespace tubepi::sheet
