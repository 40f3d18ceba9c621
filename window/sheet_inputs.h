// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sheet window's fields read as the sheet's inputs, by the main window's rules for numbers.

#include <string>
#include <variant>

#include "i18n/language.h"
#include "sheet/sheet_model.h"
#include "window/form_behaviour.h"
#include "window/sheet_view.h"

namespace tubepi {

// What the sheet window takes from the main window when it opens: Ua, Ia and Q as typed there,
// and the class checked.
struct MainWindowInputs {
    std::string ua;
    std::string ia;
    std::string q;
    sheet::TubeClass tubeClass = sheet::TubeClass::AB;
};

MainWindowInputs MainInputsOf(const FormView& form);

// The inputs, or the line that says which field stops the sheet and why. Ua, Ia, Q, the load,
// Cout and the margin must hold numbers, and Rm too for Pi-L; the coil's two fields are both
// empty (no former) or both numbers; an empty extra frequency adds none.
using ReadInputs = std::variant<sheet::SheetInputs, std::string>;
ReadInputs ReadSheetInputs(const SheetView& view, i18n::Language language);

// "tubepi-2000V-0.5A-AB.csv": the design's figures as the command line takes them.
std::string ProposedFileName(const sheet::SheetInputs& inputs, SaveKind kind);

}  // namespace tubepi
