// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sheets from the model for the writers' tests: the worked example, and one with every part a
// sheet can hold (Pi-L, a coil former and wire, an extra band, and a Cout that detunes the top bands).

#include <gtest/gtest.h>

#include <variant>

#include "sheet/sheet_model.h"

namespace tubepi::sheet {

inline SheetInputs WorkedExampleInputs() {
    SheetInputs inputs;
    inputs.ua_v = 2000;
    inputs.ia_a = 0.5;
    return inputs;
}

inline SheetInputs EverythingInputs() {
    SheetInputs inputs = WorkedExampleInputs();
    inputs.cout_pf = 20;
    inputs.network = Network::PiL;
    inputs.coil = CoilFormer{5, 2, 1.5};
    inputs.extra_mhz = {10.1};
    return inputs;
}

inline Sheet SheetOf(const SheetInputs& inputs) {
    const SheetResult result = ComputeSheet(inputs);
    if (!std::holds_alternative<Sheet>(result)) ADD_FAILURE() << "the fixture's design is refused";
    return std::get<Sheet>(result);
}

}  // namespace tubepi::sheet
