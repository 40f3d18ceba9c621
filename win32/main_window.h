// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include "win32/accessible_names.h"
#include "win32/control_creation.h"
#include "win32/fonts_and_colours.h"
#include "win32/form_window.h"
#include "win32/pictures.h"
#include "win32/sheet_form.h"
#include "window/form_behaviour.h"
#include "window/form_events.h"

namespace tubepi::win32 {

// The program's main window. It builds its controls from the control table and binds the events
// of the event table; the fields are all the state there is.
class TForm1 final : public FormWindow<ControlWindow, ControlKind::Button>, public FormView {
public:
    enum class Role { MainWindow, Embedded };

    // A main window ends the message loop when it is destroyed. The controls' names for screen
    // readers go to the annotator. The window speaks the program's language as it is when made.
    explicit TForm1(Role role = Role::MainWindow,
                    std::unique_ptr<NameAnnotator> annotator = SystemNameAnnotator());
    ~TForm1() override;

    // Shows the window centred on the primary screen with the focus on the first control.
    void Show(int showCommand = SW_SHOWNORMAL);

    // Opens the builder's sheet window with this window's inputs, made on first use; an open
    // one comes to the front instead.
    void OpenSheet();
    // Nullptr before the sheet window is first opened.
    SheetForm* Sheet() const { return sheet_.get(); }

    std::string Text(std::string_view field) const override;
    void SetText(std::string_view field, std::string_view text) override;
    bool IsChecked(std::string_view radioButton) const override;
    void ShowNotice(std::string_view text) override;
    void ShowError(std::string_view textWithFinalPeriod) override;
    void Close() override;
    i18n::Language Language() const override { return language_; }

private:
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

    void Build();
    void ApplyDpi(UINT dpi);
    SIZE FrameSizeNow() const;
    const LoadedPicture& PictureOf(Picture picture);

    void AddSheetToSystemMenu();
    // Does an action of the event table for the control it came from.
    void Do(FormAction action, HWND control);
    void OnCommand(WPARAM wParam, LPARAM lParam);
    void OnDrawItem(const DRAWITEMSTRUCT& item);
    void OnPaint();
    void OnActivate(WPARAM wParam);
    void OnPositionChanging(const WINDOWPOS& position);
    void PutSizeBack();
    void KeepCheckedRadioButtonTabStop();

    Role role_;
    std::unique_ptr<NameAnnotator> annotator_;
    i18n::Language language_;
    UINT dpi_ = 96;
    std::unique_ptr<FontSet> fonts_;
    std::map<Picture, std::unique_ptr<LoadedPicture>> pictures_;
    HWND focusToRestore_ = nullptr;
    // The last other size that was asked for, when, and how often in a row.
    SIZE refusedSize_{};
    ULONGLONG refusedAt_ = 0;
    int refusals_ = 0;
    std::unique_ptr<SheetForm> sheet_;
};

}  // namespace tubepi::win32
