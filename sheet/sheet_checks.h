// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every reason to refuse a design, in the order the sheet checks them, and the guard that
// keeps an infinity or a NaN out of a finished sheet.

#include <optional>

#include "sheet/pi_design.h"
#include "sheet/sheet_model.h"

namespace tubepi::sheet {

// The inputs alone, Ua through the wire's diameter. A non-finite input is refused as the kind of
// its own field, with the value as given.
std::optional<Refusal> RefuseInputs(const SheetInputs& inputs);

// Whether the network can be built for this tube: a finite load and power, Rl above R2 for a
// Pi-L, Rm strictly between R2 and Rl (Pi-L, or any non-finite Rm), then Q² + 1 > Rl/Ro.
std::optional<Refusal> RefuseDesign(Network network, const SheetInputs& inputs, const TubeLoad& tube);

bool IsAllFinite(const Sheet& sheet);

}  // namespace tubepi::sheet
