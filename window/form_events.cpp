// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/form_events.h"

#include <algorithm>
#include <array>

#include "window/control_table.h"

namespace tubepi {

namespace {

using enum FormTrigger;

// A control has one row for each trigger it answers: Edit2 filters keys and also fills in Q when
// the focus leaves it. ActionAt takes the first row that matches, so a second row for the same
// control and trigger would never be found by it.
constexpr std::array kEvents{
    FormEvent{"BitBtn1", Click, FormAction::CalculateNetwork},
    FormEvent{"BitBtn2", Click, FormAction::EraseNetwork},
    FormEvent{"BitBtn3", Click, FormAction::CloseWindow},
    FormEvent{"BitBtn4", Click, FormAction::CalculateCoil},
    FormEvent{"BitBtn5", Click, FormAction::EraseCoil},
    FormEvent{"Edit1", KeyPress, FormAction::FilterTypedKey},
    FormEvent{"Edit2", KeyPress, FormAction::FilterTypedKey},
    FormEvent{"Edit26", KeyPress, FormAction::FilterTypedKey},
    FormEvent{"Edit27", KeyPress, FormAction::FilterTypedKey},
    FormEvent{"Edit28", KeyPress, FormAction::FilterTypedKey},
    FormEvent{"Edit36", KeyPress, FormAction::FilterTypedKey},
    FormEvent{"Edit2", FocusLeft, FormAction::FillInQ},
    FormEvent{"Image1", Click, FormAction::OpenSheet},
};

// ContextMenuOf returns views of these two arrays, so they must last as long as the program.
constexpr std::array kResultFieldMenu{MenuItem{i18n::Text::OpenSheet, FormAction::OpenSheet}};
constexpr std::array kLFieldMenu{MenuItem{i18n::Text::OpenSheet, FormAction::OpenSheet},
                                 MenuItem{i18n::Text::LIntoCoil, FormAction::LIntoCoil}};

}  // namespace

std::span<const FormEvent> FormEvents() { return kEvents; }

std::optional<FormAction> ActionAt(std::string_view control, FormTrigger trigger) {
    const auto event = std::find_if(kEvents.begin(), kEvents.end(), [&](const FormEvent& e) {
        return e.control == control && e.trigger == trigger;
    });
    if (event == kEvents.end()) return std::nullopt;
    return event->action;
}

std::string_view Perform(FormAction action, FormView& form, std::string_view control) {
    switch (action) {
        case FormAction::CalculateNetwork: BitBnt1Click(form); break;
        case FormAction::EraseNetwork: BitBnt2Click(form); break;
        case FormAction::CloseWindow: BitBnt3Click(form); break;
        case FormAction::CalculateCoil: BitBnt4Click(form); break;
        case FormAction::EraseCoil: BitBnt5Click(form); break;
        case FormAction::FillInQ: Edit2OnExit(form); break;
        // The one action that uses the control's name, here the L field the menu was opened on,
        // and the one that moves the focus.
        case FormAction::LIntoCoil: return LIntoCoil(form, control);
        case FormAction::FilterTypedKey:
        // These are left to the front end. They are named instead of caught by a default, so a
        // compiler can warn about a new action not handled here.
        case FormAction::OpenSheet: break;
    }
    return {};
}

std::span<const MenuItem> ContextMenuOf(std::string_view control) {
    // The bands' own field names decide: Edit32, the L of the first band, gets two items, Edit30
    // gets one, and Edit3, a result outside the band table, gets none.
    for (const BandResultFields& band : BandResults()) {
        if (control == band.l) return kLFieldMenu;
        if (control == band.c1 || control == band.c2) return kResultFieldMenu;
    }
    return {};
}

}  // namespace tubepi
