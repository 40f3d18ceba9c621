// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which event of the main window does what, with no toolkit: the one table each front end walks
// to bind its controls, the radio button checked at the start and the band fields' menus. A
// front end adds nothing of its own beyond the F2 shortcut into the sheet.

#include <optional>
#include <span>
#include <string_view>

#include "i18n/texts.h"
#include "window/form_behaviour.h"

namespace tubepi {

// What an event does. The front end does two itself: it opens the sheet window, and it passes
// each typed key through EditKeyPress.
enum class FormAction {
    CalculateNetwork,  // the network's results from Ua, Ia, Q and the class
    EraseNetwork,      // empties the network's section, inputs and results
    CloseWindow,
    CalculateCoil,     // the coil's turns from its L, length and diameter
    EraseCoil,         // empties the coil section
    FillInQ,           // an empty Q takes its usual value
    FilterTypedKey,    // a typed key goes in only as far as a number may hold it
    LIntoCoil,         // a band's L into the coil section, the focus to the winding length
    OpenSheet,         // the builder's sheet window, made on first use
};

enum class FormTrigger {
    Click,
    KeyPress,
    FocusLeft,  // for another control of the window
};

struct FormEvent {
    std::string_view control;
    FormTrigger trigger;
    FormAction action;
};

// Every event of the main window's controls that does something.
std::span<const FormEvent> FormEvents();

// What the control does at the trigger, if anything.
std::optional<FormAction> ActionAt(std::string_view control, FormTrigger trigger);

// Does an action of the window's behaviour for the event's control (the field a menu was opened
// on). Returns the control that takes the focus afterwards, empty for none. The front end's own
// actions do nothing here.
std::string_view Perform(FormAction action, FormView& form, std::string_view control);

// The radio button checked when the window opens.
inline constexpr std::string_view kCheckedAtStart = "RadioButton1";

struct MenuItem {
    i18n::Text text;
    FormAction action;
};

// What a field's context menu offers above the field's own items; nothing for a field that is
// no band result. Every band result offers the sheet, an L field its L into the coil section too.
std::span<const MenuItem> ContextMenuOf(std::string_view control);

}  // namespace tubepi
