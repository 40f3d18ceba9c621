// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main window does, with no toolkit. A front end implements FormView over its own
// controls and routes each event of TForm1 as window/form_events.h says; it decides nothing itself.

#include <cstddef>
#include <string>
#include <string_view>

#include "i18n/language.h"

namespace tubepi {

// A front end's window, as the handlers see it. Field and control names are those of the
// control table; texts are UTF-8.
class FormView {
public:
    virtual ~FormView() = default;
    virtual std::string Text(std::string_view field) const = 0;
    virtual void SetText(std::string_view field, std::string_view text) = 0;
    virtual bool IsChecked(std::string_view radioButton) const = 0;
    // Modal: each returns once the user has dismissed the box.
    virtual void ShowNotice(std::string_view text) = 0;
    virtual void ShowError(std::string_view textWithFinalPeriod) = 0;
    virtual void Close() = 0;
    // The language its texts and boxes speak.
    virtual i18n::Language Language() const { return i18n::Language::Russian; }
};

// The click handlers. A calculate button empties its own section's result fields, then applies
// the outcome: the writes in order, then at most one box.
void BitBnt1Click(FormView& form);
void BitBnt2Click(FormView& form);
void BitBnt3Click(FormView& form);
void BitBnt4Click(FormView& form);
void BitBnt5Click(FormView& form);

// The focus has left Edit2 for another control of the window.
void Edit2OnExit(FormView& form);

// A band's L taken into the coil section: the L field's text goes into the coil's L (Edit26),
// nothing else of the section changes, and the front end moves the focus to the field returned,
// the winding length.
std::string_view LIntoCoil(FormView& form, std::string_view lField);

// True for the input fields whose typed keys pass through the numeric filter.
bool FiltersKeys(std::string_view field);

// The character a filtered field inserts for a typed key (U'\0': nothing). The typed character
// replaces the selection, so the filter is given the field's text without its selected part.
char32_t EditKeyPress(char32_t key, std::string_view textWithoutSelection);

}  // namespace tubepi
