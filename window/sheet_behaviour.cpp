// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/sheet_behaviour.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <variant>

#include "core/numeric_fields.h"
#include "i18n/texts.h"
#include "platform/replace_file.h"
#include "sheet/number_text.h"
#include "sheet/people_layout.h"
#include "sheet/writers/refusal_text.h"
#include "sheet/writers/sheet_writers.h"
#include "window/sheet_controls.h"
#include "window/sheet_settings.h"
#include "window/sheet_table.h"

namespace tubepi {

namespace {

namespace name = sheet_control;

// The command line's defaults (those of SheetInputs), as a user would type them.
void ShowDefaults(SheetView& view) {
    // The values come from a freshly made SheetInputs, so a default changed there changes in the
    // window too.
    const sheet::SheetInputs defaults;
    const std::pair<std::string_view, double> fields[] = {
        {name::kLoad, defaults.load_ohms},
        {name::kCout, defaults.cout_pf},
        {name::kRm, defaults.rm_ohms},
        {name::kMargin, defaults.margin},
    };
    for (const auto& [field, value] : fields) view.SetText(field, sheet::RoundTripText(value, DecimalSeparator()));
    // The enumeration's value serves as the index of the choice, so the choices must stand in the
    // enumeration's order. The same holds for the tube class in TakeMainInputs.
    view.SetChoice(name::kNetwork, static_cast<int>(defaults.network));
}

// The figures of the tube, as the text sheet lists them, on one line.
std::string TubeFiguresLine(const sheet::Sheet& sheet, const sheet::WriterStyle& style) {
    std::string line;
    for (const sheet::LabelledValue& figure : sheet::TubeLines(sheet, style)) {
        line += (line.empty() ? "" : "; ") + figure.label + ": " + figure.value;
    }
    return line;
}

}  // namespace

// Construction fills no field; Open does, and makes the first computation. From then on
// InputChanged keeps sheet_, table_ and chart_ in step with the fields, and copying, saving and
// printing work from these kept results without reading the fields again.
SheetWindow::SheetWindow(SheetView& view, SettingsStore& settings, i18n::Language language)
    : view_(view), settings_(settings), style_{language, DecimalSeparator()} {}

void SheetWindow::TakeMainInputs(const MainWindowInputs& main) {
    view_.SetText(name::kUa, main.ua);
    view_.SetText(name::kIa, main.ia);
    view_.SetText(name::kQ, main.q);
    view_.SetChoice(name::kTubeClass, static_cast<int>(main.tubeClass));
}

void SheetWindow::Open(const MainWindowInputs& main) {
    TakeMainInputs(main);
    ShowDefaults(view_);
    // The settings must come after the defaults, which would otherwise overwrite them. The sheet
    // is computed last, once all the fields are filled.
    RestoreSheetSettings(settings_, view_);
    band_ = 0;
    InputChanged();
}

// Only the main window's values are taken again; the sheet's own fields and the selected band stay
// as they were.
void SheetWindow::Reopen(const MainWindowInputs& main) {
    TakeMainInputs(main);
    InputChanged();
}

void SheetWindow::InputChanged() {
    // The fields are read with the separator in force, and the figures written with it.
    style_.separator = DecimalSeparator();
    const ReadInputs inputs = ReadSheetInputs(view_, style_.language);
    // Unreadable fields and a refused computation both end up in this one text. Empty means that
    // sheet_ holds a new sheet.
    std::string refusal;
    if (const auto* line = std::get_if<std::string>(&inputs)) {
        refusal = *line;
    } else {
        sheet::SheetResult result = sheet::ComputeSheet(std::get<sheet::SheetInputs>(inputs));
        if (const auto* refused = std::get_if<sheet::Refusal>(&result)) refusal = sheet::RefusalText(*refused, style_);
        else sheet_ = std::move(std::get<sheet::Sheet>(result));
    }
    if (!refusal.empty()) {
        // With no sheet, the copy, save, print and row handlers return without doing anything, so
        // results of earlier inputs cannot be used. band_ is left alone, so the same band is
        // selected once the inputs are accepted again.
        sheet_.reset();
        table_ = {};
        view_.SetRefusal(refusal);
        view_.SetTubeFigures("");
        view_.SetTable(table_);
        view_.SetChart(nullptr);
        view_.EnableSheetActions(false);
        return;
    }
    table_ = SheetTableOf(*sheet_, style_);
    view_.SetRefusal("");
    view_.SetTubeFigures(TubeFiguresLine(*sheet_, style_));
    view_.SetTable(table_);
    view_.EnableSheetActions(true);
    // The new sheet may have fewer bands than the last: with band_ at 8 and five bands, the
    // selection moves to 4, the last. This relies on a sheet having at least one band.
    band_ = std::min(band_, sheet_->bands.size() - 1);
    view_.SelectRow(band_);
    chart_ = sheet::chart::ResponseChart(*sheet_, band_, style_);
    // The view is given the address of the member, not of a local, so the chart is still there
    // after this method returns.
    view_.SetChart(&chart_);
}

void SheetWindow::RowSelected(std::size_t row) {
    // A row's number is its band's index. A row reported while there is no sheet, or past the last
    // band, is ignored.
    if (!sheet_ || row >= sheet_->bands.size()) return;
    band_ = row;
    chart_ = sheet::chart::ResponseChart(*sheet_, band_, style_);
    view_.SetChart(&chart_);
}

void SheetWindow::CopyClicked() {
    if (sheet_) view_.SetClipboardText(TabSeparated(table_));
}

void SheetWindow::SaveClicked(SaveKind kind) {
    if (!sheet_) return;
    const std::optional<std::string> path = view_.AskSavePath(ProposedFileName(sheet_->inputs, kind), kind);
    // Without a path nothing is written and no error is shown.
    if (!path) return;
    const std::string bytes =
        sheet::WriteSheet(*sheet_, kind == SaveKind::Csv ? sheet::Format::Csv : sheet::Format::Html, style_, band_);
    // The path is UTF-8. Built from a u8string, a filesystem path is decoded as such on every
    // platform, while a plain string would be read in the system's own encoding on Windows.
    const std::u8string utf8Path(path->begin(), path->end());
    if (const std::error_code error = platform::ReplaceFileWith(std::filesystem::path(utf8Path), bytes)) {
        view_.ShowError(i18n::Fill(i18n::Translate(i18n::Text::CannotSave, style_.language),
                                   {{"file", *path}, {"reason", error.message()}}));
    }
}

void SheetWindow::PrintClicked() {
    if (!sheet_) return;
    // The chart printed is that of the selected band, as last drawn.
    view_.Print({std::string(i18n::Translate(i18n::Text::SheetTitle, style_.language)),
                 sheet::InputLines(*sheet_, style_), table_, sheet::BandTables(*sheet_, style_), chart_});
}

void SheetWindow::CloseClicked() { view_.Close(); }

void SheetWindow::Pressed(SheetAction action) {
    switch (action) {
        case SheetAction::SaveCsv: SaveClicked(SaveKind::Csv); break;
        case SheetAction::SaveHtml: SaveClicked(SaveKind::Html); break;
        case SheetAction::Copy: CopyClicked(); break;
        case SheetAction::Print: PrintClicked(); break;
        case SheetAction::Close: CloseClicked(); break;
        case SheetAction::None: break;
    }
}

// Escape is tested first, so it closes the window even when a button has the focus. Another key
// presses the focused button, or moves on from an input field; anywhere else it is left unhandled.
KeyOutcome SheetWindow::KeyPressed(SheetKey key, std::string_view focused) {
    if (key == SheetKey::Escape) {
        CloseClicked();
        return KeyOutcome::Handled;
    }
    if (const SheetAction action = SheetActionOf(focused); action != SheetAction::None) {
        Pressed(action);
        return KeyOutcome::Handled;
    }
    return IsSheetInput(focused) ? KeyOutcome::MoveOn : KeyOutcome::Ignored;
}

// The settings are saved here and not in CloseClicked, which only asks the view to close. They are
// read from the fields, so this must be called while the fields still hold their texts.
void SheetWindow::Closing() { SaveSheetSettings(view_, settings_); }

}  // namespace tubepi
