// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include "sheet/writer_style.h"
#include "win32/accessible_names.h"
#include "win32/chart_control.h"
#include "win32/fonts_and_colours.h"
#include "win32/form_window.h"
#include "win32/print_page.h"
#include "win32/save_dialog.h"
#include "win32/sheet_grid.h"
#include "window/sheet_behaviour.h"
#include "window/sheet_controls.h"
#include "window/sheet_view.h"

namespace tubepi::win32 {

// The user's sheet style: the program's language, the regional decimal separator.
sheet::WriterStyle UserSheetStyle();

struct SheetControlWindow {
    SheetControl control;
    HWND window;
};

// The builder's sheet window: made from the sheet's control description, its events routed to
// the sheet's behaviour, which it shows as it is told. Owned by the main window, above which it
// stays; closing it destroys the window, not this object.
class SheetForm final : public FormWindow<SheetControlWindow, SheetControlKind::Button>, public SheetView {
public:
    // The annotator, the main window's, gives screen readers each control's name.
    SheetForm(HWND owner, const MainWindowInputs& main, sheet::WriterStyle style,
              std::unique_ptr<SettingsStore> settings, NameAnnotator& annotator);
    ~SheetForm() override;

    // Shows and activates the window; a window already shown comes to the front.
    void Show();
    // Asked to open while open: brings in the main window's inputs as they are now.
    void Reopen(const MainWindowInputs& main) { behaviour_.Reopen(main); }
    bool IsOpen() const { return window_ != nullptr; }
    // Replaces the Save As dialog, as tests do.
    void SetSaveDialog(SaveDialog dialog) { saveDialog_ = std::move(dialog); }

    std::string Text(std::string_view field) const override;
    void SetText(std::string_view field, std::string_view text) override;
    int Choice(std::string_view choice) const override;
    void SetChoice(std::string_view choice, int item) override;
    void SetRefusal(std::string_view text) override;
    void SetTubeFigures(std::string_view text) override;
    void SetTable(const SheetTable& table) override;
    void SelectRow(std::size_t row) override;
    void SetChart(const sheet::chart::Chart* chart) override;
    void EnableSheetActions(bool enabled) override;
    void SetClipboardText(std::string_view text) override;
    std::optional<std::string> AskSavePath(std::string_view proposedName, SaveKind kind) override;
    void ShowError(std::string_view text) override;
    void Print(const PrintPage& page) override;
    WindowGeometry Geometry() const override;
    void SetGeometry(const WindowGeometry& geometry) override;
    void Close() override;

private:
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

    void Build();
    void ApplyDpi(UINT dpi);
    void MeasureGrid();
    void LayOut();
    void FitTableColumns();
    // The headings of a full table of the network given.
    std::vector<std::string> FullTableHeadings(bool piL) const;
    void RefreshAll();
    SIZE LeastFrameSize() const;
    void OnPositionChanging(const WINDOWPOS& position);
    void PutLeastSizeBack();
    void OnBrowserFailed(DWORD exitCode);
    void OnCommand(WPARAM wParam, LPARAM lParam);

    sheet::WriterStyle style_;
    std::unique_ptr<SettingsStore> settings_;
    NameAnnotator& annotator_;
    SheetWindow behaviour_;
    SaveDialog saveDialog_ = AskSaveFileName;
    UINT dpi_ = 96;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<ChartControl> chart_;
    WantedSizes wanted_;
    std::vector<std::string> headers_;
    // Set while the window itself changes a control, whose notifications are then no user's.
    bool updating_ = false;
    // The page last handed to the browser, removed with this object, and the browser's process.
    std::filesystem::path printedPage_;
    std::unique_ptr<BrowserWatch> browser_;
    // The window manager's sizes below the least one, refused lately: one that insists is let be.
    SIZE refusedSize_{};
    ULONGLONG refusedAt_ = 0;
    int refusals_ = 0;
};

}  // namespace tubepi::win32
