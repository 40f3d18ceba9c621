// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/form_behaviour.h"

#include <array>

#include "core/coil_turns.h"
#include "core/numeric_fields.h"
#include "core/pi_network.h"
#include "i18n/texts.h"
#include "window/box_texts.h"
#include "window/form_events.h"

namespace tubepi {

namespace {

// Carries out the main window's actions through FormView alone. The two calculate handlers read
// their input fields, hand the texts to the calculation and pass the outcome to Apply, which
// replaces the section's results and shows a box if there is a message. The erase handlers share
// Empty with Apply, but over lists that hold the inputs too. Nothing is kept here between calls:
// the form's fields are the only state.
constexpr std::array kPiNetworkResults{
    "Edit3",  "Edit4",  "Edit5",  "Edit6",  "Edit7",  "Edit8",  "Edit9",  "Edit10",
    "Edit11", "Edit12", "Edit13", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18",
    "Edit19", "Edit20", "Edit21", "Edit22", "Edit23", "Edit24", "Edit25", "Edit30",
    "Edit31", "Edit32", "Edit33", "Edit34", "Edit35"};

constexpr std::array kCoilResults{"Edit29"};

// The 29 result fields above and the three inputs Edit1, Edit2 and Edit36. A result field added to
// the network belongs in both lists, or erasing would leave it filled.
constexpr std::array kPiNetworkSection{
    "Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",  "Edit7",  "Edit8",
    "Edit9",  "Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "Edit15", "Edit16",
    "Edit17", "Edit18", "Edit19", "Edit20", "Edit21", "Edit22", "Edit23", "Edit24",
    "Edit25", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34", "Edit35", "Edit36"};

constexpr std::array kCoilSection{"Edit26", "Edit27", "Edit28", "Edit29"};

template <std::size_t N>
void Empty(FormView& form, const std::array<const char*, N>& fields) {
    for (const char* field : fields) form.SetText(field, "");
}

// Results of an earlier calculation must not stand beside new inputs, whatever the new
// outcome writes.
template <std::size_t N>
void Apply(FormView& form, const std::array<const char*, N>& results,
           const CalculationOutcome& outcome) {
    Empty(form, results);
    for (const FieldWrite& write : outcome.writes) form.SetText(write.field, write.text);
    if (!outcome.message) return;
    if (outcome.message->kind == MessageKind::Notice) {
        form.ShowNotice(i18n::Translated(outcome.message->text, form.Language()));
    } else {
        // An error's text goes out as the calculation gave it, apart from the period; only a
        // notice is translated here.
        form.ShowError(WithFinalPeriod(outcome.message->text));
    }
}

// Class C is what remains, so it is also the answer when no radio button is checked.
TubeClass CheckedTubeClass(const FormView& form) {
    if (form.IsChecked("RadioButton1")) return TubeClass::AB;
    if (form.IsChecked("RadioButton2")) return TubeClass::B;
    return TubeClass::C;
}

}  // namespace

void BitBnt1Click(FormView& form) {
    const CalculationOutcome outcome = CalculatePiNetwork(
        form.Text("Edit1"), form.Text("Edit2"), form.Text("Edit36"), CheckedTubeClass(form));
    Apply(form, kPiNetworkResults, outcome);
}

void BitBnt2Click(FormView& form) { Empty(form, kPiNetworkSection); }

void BitBnt3Click(FormView& form) { form.Close(); }

void BitBnt4Click(FormView& form) {
    const CalculationOutcome outcome =
        CalculateCoilTurns(form.Text("Edit26"), form.Text("Edit27"), form.Text("Edit28"));
    Apply(form, kCoilResults, outcome);
}

void BitBnt5Click(FormView& form) { Empty(form, kCoilSection); }

void Edit2OnExit(FormView& form) {
    // A Q already in the field is kept; only an empty field is filled with 12.
    if (form.Text("Edit36").empty()) form.SetText("Edit36", FormatGeneral(12, 15));
}

std::string_view LIntoCoil(FormView& form, std::string_view lField) {
    // The text is copied as it stands, so an empty L field empties Edit26.
    form.SetText("Edit26", form.Text(lField));
    return "Edit27";
}

bool FiltersKeys(std::string_view field) {
    // The event table decides, so a field given a KeyPress row there is filtered with no change
    // here. A field without a row yields no action, which compares as unequal.
    return ActionAt(field, FormTrigger::KeyPress) == FormAction::FilterTypedKey;
}

char32_t EditKeyPress(char32_t key, std::string_view textWithoutSelection) {
    return FilterNumericKey(key, textWithoutSelection);
}

}  // namespace tubepi
