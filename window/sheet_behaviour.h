// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the sheet window does, with no toolkit. A front end routes each of its events to one of
// these and implements SheetView; it decides nothing itself. The window is live: every change
// of an input recomputes the sheet and redraws the table and the chart at once, and a design
// that cannot be made says why in the line above the emptied table, never in a box.

#include <cstddef>
#include <optional>

#include "i18n/language.h"
#include "sheet/sheet_model.h"
#include "sheet/response_chart.h"
#include "sheet/writer_style.h"
#include "window/sheet_controls.h"
#include "window/sheet_inputs.h"
#include "window/sheet_view.h"

namespace tubepi {

enum class SheetKey { Enter, Escape };

// What a front end does with a key after the behaviour has seen it.
enum class KeyOutcome {
    Ignored,  // the focused control has it as usual
    Handled,  // done: the key goes no further
    MoveOn,   // the focus goes on as Tab takes it
};

class SheetWindow {
public:
    // The window speaks `language`. Its fields are read, and its figures written, with the
    // decimal separator in force when they change (core's DecimalSeparator).
    SheetWindow(SheetView& view, SettingsStore& settings, i18n::Language language);

    // The window just made: the main window's inputs, its own remembered ones (or the command
    // line's defaults), then the sheet of the first band.
    void Open(const MainWindowInputs& main);
    // Asked to open again while open: the main window's inputs as they are now, the sheet's
    // own ones and the selected band kept.
    void Reopen(const MainWindowInputs& main);

    // Any field's text or any choice changed.
    void InputChanged();
    // The user selected a band's row.
    void RowSelected(std::size_t row);

    // A button pressed, or an action asked for by its name: each button's is in SheetControls().
    void Pressed(SheetAction action);
    // Enter or Esc with the focus on the control of that name (empty for none). Tab goes in
    // SheetTabOrder(); Enter in a field or a choice moves on as Tab does and presses a button;
    // Esc closes.
    KeyOutcome KeyPressed(SheetKey key, std::string_view focused);

    void CopyClicked();
    // Writes the file tubepi-sheet writes for these inputs; the HTML page charts the selected band.
    void SaveClicked(SaveKind kind);
    void PrintClicked();
    // The Close button and Esc.
    void CloseClicked();
    // The window is closing, however it was asked to: its settings are kept.
    void Closing();

private:
    void TakeMainInputs(const MainWindowInputs& main);

    SheetView& view_;
    SettingsStore& settings_;
    sheet::WriterStyle style_;
    std::optional<sheet::Sheet> sheet_;
    SheetTable table_;
    std::size_t band_ = 0;
    sheet::chart::Chart chart_;
};

}  // namespace tubepi
