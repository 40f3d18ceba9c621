// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/main_window.h"

#include <cwchar>
#include <span>
#include <utility>

#include <commctrl.h>

#include "i18n/program_language.h"
#include "i18n/texts.h"
#include "win32/dpi.h"
#include "win32/exit_event.h"
#include "win32/glyph_button.h"
#include "win32/key_filter.h"
#include "win32/main_commands.h"
#include "win32/message_boxes.h"
#include "win32/regional_separator.h"
#include "win32/registry_settings.h"
#include "win32/result_field_menu.h"
#include "win32/tool_tips.h"
#include "win32/wide_text.h"
#include "window/sheet_inputs.h"

namespace tubepi::win32 {

namespace {

// Runs the main form: it builds the child controls from the control table, turns their messages
// into actions and keeps the window at one fixed size. Menu commands, clicks and focus exits all
// end in Do, which opens the sheet itself or hands the action to Perform, with this form as the
// place to read and write fields. Sizes, fonts and pictures all depend on dpi_, which ApplyDpi
// sets before anything is measured or drawn. Resizing is not blocked outright: a different size is
// noticed, and a posted message puts the right one back.
constexpr wchar_t kClassName[] = L"TForm1";

// Posted to the form to put its size back once the change that altered it has run its course.
constexpr UINT kPutSizeBack = WM_APP + 2;
constexpr int kMostPutBacks = 3;
constexpr ULONGLONG kRefusalMemory = 1000;  // milliseconds

SIZE ClientSize(UINT dpi) { return {Scaled(kClientSize.width, dpi), Scaled(kClientSize.height, dpi)}; }

}  // namespace

// The common controls are registered before any child is made. Create must come before Build,
// which hangs the children, tool tips and menu items on window_.
TForm1::TForm1(Role role, std::unique_ptr<NameAnnotator> annotator)
    : role_(role), annotator_(std::move(annotator)), language_(i18n::ProgramLanguage()) {
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    Create(kClassName, 0, Widen(WindowCaption(language_)), nullptr);
    Build();
}

// The base class clears window_ at WM_NCDESTROY, so a window already closed is not destroyed
// twice. Destroying it here still sends WM_DESTROY to Handle, while the members it uses are alive.
TForm1::~TForm1() {
    if (window_ != nullptr) DestroyWindow(window_);
}

void TForm1::Build() {
    controls_ = CreateControls(window_, language_);
    // Clicks reach the window as WM_COMMAND; typed keys and the focus leaving need watching.
    for (const FormEvent& event : FormEvents()) {
        if (event.trigger == FormTrigger::KeyPress) FilterTypedKeys(ChildWindow(event.control));
        if (event.trigger == FormTrigger::FocusLeft) WatchExit(ChildWindow(event.control));
    }
    AddToolTips(window_, controls_);
    NameControls(*annotator_, controls_, language_);
    SendMessageW(ChildWindow(kCheckedAtStart), BM_SETCHECK, BST_CHECKED, 0);
    // BM_SETCHECK sends no BN_CLICKED, so the tab stop is set here rather than through OnCommand.
    KeepCheckedRadioButtonTabStop();
    AddSheetToSystemMenu();
    for (const auto& [control, window] : controls_) {
        const std::span<const MenuItem> items = ContextMenuOf(control->name);
        if (!items.empty()) OfferResultFieldMenu(window, items, language_);
    }
    // The children were created with no size at 0,0; this gives them their places and fonts.
    ApplyDpi(WindowDpi(window_));
}

void TForm1::AddSheetToSystemMenu() {
    // With FALSE, GetSystemMenu returns this window's own copy of the menu, which can be changed
    // without touching other windows. Its items arrive as WM_SYSCOMMAND, not WM_COMMAND.
    HMENU menu = GetSystemMenu(window_, FALSE);
    const std::wstring item = Widen(i18n::Translate(i18n::Text::OpenSheet, language_));
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kOpenSheetCommand, item.c_str());
}

void TForm1::OpenSheet() {
    // A sheet that was never made or has been closed is built anew; one still open keeps its
    // window and takes the current inputs.
    if (!sheet_ || !sheet_->IsOpen()) {
        sheet_.reset();
        sheet_ = std::make_unique<SheetForm>(window_, MainInputsOf(*this), UserSheetStyle(),
                                             std::make_unique<RegistrySettings>(), *annotator_);
    } else {
        sheet_->Reopen(MainInputsOf(*this));
    }
    sheet_->Show();
}

void TForm1::ApplyDpi(UINT dpi) {
    dpi_ = dpi;
    // Loaded pictures belong to the old dpi. PictureOf loads them again when they are next drawn.
    pictures_.clear();
    // The controls let go of the old fonts before they are deleted.
    auto fonts = std::make_unique<FontSet>(dpi);
    LayOut(controls_, *fonts, dpi);
    fonts_ = std::move(fonts);
    InvalidateRect(window_, nullptr, TRUE);
}

void TForm1::Show(int showCommand) {
    const SIZE frame = FrameSizeNow();
    // Centred on the primary monitor: a frame 800 wide on a screen of 1920 starts at (1920 - 800)
    // / 2 = 560.
    const int left = (GetSystemMetrics(SM_CXSCREEN) - frame.cx) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - frame.cy) / 2;
    SetWindowPos(window_, nullptr, left, top, frame.cx, frame.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    // Set before ShowWindow, since showing activates the window and OnActivate then gives the
    // focus to this control.
    focusToRestore_ = ChildWindow(TabOrder().front());
    ShowWindow(window_, showCommand);
    SetFocus(focusToRestore_);
    UpdateWindow(window_);
}

const LoadedPicture& TForm1::PictureOf(Picture picture) {
    // The lookup adds an empty entry on first use, which the next line fills. The reference
    // returned is good until ApplyDpi clears the map.
    std::unique_ptr<LoadedPicture>& loaded = pictures_[picture];
    if (!loaded) loaded = std::make_unique<LoadedPicture>(picture, dpi_);
    return *loaded;
}

SIZE TForm1::FrameSizeNow() const { return FrameSize(ClientSize(dpi_), window_, dpi_); }

std::string TForm1::Text(std::string_view field) const {
    return WindowText(ChildWindow(field));
}

void TForm1::SetText(std::string_view field, std::string_view text) {
    SetWindowTextW(ChildWindow(field), Widen(text).c_str());
}

bool TForm1::IsChecked(std::string_view radioButton) const {
    return SendMessageW(ChildWindow(radioButton), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TForm1::ShowNotice(std::string_view text) { ShowNoticeBox(window_, text); }

void TForm1::ShowError(std::string_view textWithFinalPeriod) {
    ShowErrorBox(window_, textWithFinalPeriod);
}

// Handle leaves WM_CLOSE to DefWindowProcW, which destroys the window, so window_ is null once
// this returns.
void TForm1::Close() { SendMessageW(window_, WM_CLOSE, 0, 0); }

LRESULT TForm1::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            OnCommand(wParam, lParam);
            return 0;
        case WM_SYSCOMMAND:
            // Windows uses the low four bits of a system command itself, so they are masked off;
            // the command is a multiple of 16 and survives the mask.
            if ((wParam & 0xFFF0) == kOpenSheetCommand) {
                OpenSheet();
                return 0;
            }
            break;
        case WM_SETCURSOR:
            // A picture that takes a click shows the hand.
            if (const tubepi::Control* control = ControlOf(reinterpret_cast<HWND>(wParam));
                control != nullptr && control->kind == ControlKind::PictureBox && LOWORD(lParam) == HTCLIENT &&
                ActionAt(control->name, FormTrigger::Click)) {
                SetCursor(LoadCursorW(nullptr, IDC_HAND));
                return TRUE;
            }
            break;
        case kControlExited: {
            HWND control = GetDlgItem(window_, static_cast<int>(wParam));
            if (const tubepi::Control* left = ControlOf(control)) {
                if (const auto action = ActionAt(left->name, FormTrigger::FocusLeft)) Do(*action, control);
            }
            return 0;
        }
        // Read-only edit fields send this message too, not WM_CTLCOLOREDIT, so PaintColours tells
        // them apart by kind.
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
            if (const tubepi::Control* control = ControlOf(reinterpret_cast<HWND>(lParam))) {
                return reinterpret_cast<LRESULT>(PaintColours(reinterpret_cast<HDC>(wParam), *control));
            }
            break;
        case WM_DRAWITEM:
            OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_PAINT:
            OnPaint();
            return 0;
        case DM_GETDEFID:
            return DefaultButton();
        case WM_ACTIVATE:
            OnActivate(wParam);
            // DefWindowProcW would set the focus to the form itself here, undoing what OnActivate
            // restored.
            return 0;
        case WM_GETMINMAXINFO: {
            auto& limits = *reinterpret_cast<MINMAXINFO*>(lParam);
            const SIZE frame = FrameSizeNow();
            // Equal smallest and largest sizes leave the user nothing to drag.
            limits.ptMinTrackSize = limits.ptMaxTrackSize = limits.ptMaxSize = {frame.cx, frame.cy};
            return 0;
        }
        case WM_WINDOWPOSCHANGING:
            // Windows' own rect is kept to the limits above; what asked for another size is
            // answered once it is done.
            OnPositionChanging(*reinterpret_cast<const WINDOWPOS*>(lParam));
            break;
        case WM_SIZE:
            // Posted, so that the window is restored after the maximising has finished, not in the
            // middle of it.
            if (wParam == SIZE_MAXIMIZED) PostMessageW(window_, kPutSizeBack, 0, 0);
            return 0;
        case kPutSizeBack:
            PutSizeBack();
            return 0;
        case WM_DPICHANGED: {
            // Must run before FrameSizeNow, which reads the new dpi_. Of the suggested rectangle
            // only the position is taken; the size is worked out from the design size.
            ApplyDpi(HIWORD(wParam));
            const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
            const SIZE frame = FrameSizeNow();
            SetWindowPos(window_, nullptr, suggested.left, suggested.top, frame.cx, frame.cy,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_SETTINGCHANGE:
            // Windows names the section "intl" when the regional settings change; other changes
            // leave the separator as it was.
            if (lParam != 0 && std::wcscmp(reinterpret_cast<const wchar_t*>(lParam), L"intl") == 0) {
                ReadRegionalDecimalSeparator();
            }
            break;
        case WM_DESTROY:
            // WM_DESTROY reaches the parent before its children are destroyed, so their handles
            // still work here.
            ForgetNames(*annotator_, controls_, language_);
            // Only the form in the main role ends the message loop; closing one in another role
            // leaves it running.
            if (role_ == Role::MainWindow) PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void TForm1::Do(FormAction action, HWND control) {
    if (action == FormAction::OpenSheet) {
        OpenSheet();
        return;
    }
    const tubepi::Control* described = ControlOf(control);
    // A command with no field behind it, such as one from the shortcut, has no control and passes
    // an empty name. Perform returns the name of the control to focus, or an empty one to leave
    // the focus where it is.
    const std::string_view focus = Perform(action, *this, described != nullptr ? described->name : "");
    if (!focus.empty()) SetFocus(ChildWindow(focus));
}

void TForm1::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The shortcut's and the menus' commands; the fields' menus give the field as lParam.
    if (const auto action = ActionOfCommand(LOWORD(wParam))) {
        Do(*action, reinterpret_cast<HWND>(lParam));
        return;
    }
    // A picture's click comes as STN_CLICKED, which is BN_CLICKED's number.
    if (HIWORD(wParam) != BN_CLICKED) return;
    const tubepi::Control* control = ControlOf(reinterpret_cast<HWND>(lParam));
    if (control == nullptr) return;
    if (control->kind == ControlKind::RadioButton) {
        // The automatic radio button has already moved the check mark when this click arrives, so
        // the states read are the new ones.
        KeepCheckedRadioButtonTabStop();
        return;
    }
    if (const auto action = ActionAt(control->name, FormTrigger::Click)) Do(*action, reinterpret_cast<HWND>(lParam));
}

void TForm1::OnDrawItem(const DRAWITEMSTRUCT& item) {
    const tubepi::Control* control = ControlOf(item.hwndItem);
    if (control == nullptr) return;
    if (control->kind == ControlKind::Button) {
        DrawGlyphButton(item, PictureOf(control->picture), Widen(control->text),
                        fonts_->Font(control->font), TextColour(*control), dpi_);
    } else if (control->kind == ControlKind::PictureBox) {
        // The picture from the top-left corner; the box clips what does not fit.
        FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
        DrawPicture(item.hDC, PictureOf(control->picture), {0, 0}, dpi_);
    }
}

void TForm1::OnPaint() {
    // BeginPaint also validates the window; without it WM_PAINT would keep coming back.
    PAINTSTRUCT paint;
    HDC context = BeginPaint(window_, &paint);
    for (const tubepi::Control& control : Controls(language_)) {
        if (control.kind != ControlKind::Frame) continue;
        RECT frame = ScaledBox(control.box, dpi_);
        DrawEdge(context, &frame, BDR_SUNKENOUTER, BF_RECT);
    }
    EndPaint(window_, &paint);
}

void TForm1::OnActivate(WPARAM wParam) {
    // The focus leaves with the window and comes back to the same control, as in a dialog.
    if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        // A focus outside the form is not remembered, so the last control noted stays the one to
        // return to.
        if (IsChild(window_, focus)) focusToRestore_ = focus;
    } else if (HIWORD(wParam) == 0 && focusToRestore_ != nullptr) {
        SetFocus(focusToRestore_);
    }
}

void TForm1::OnPositionChanging(const WINDOWPOS& position) {
    // With SWP_NOSIZE the cx and cy fields are ignored, and a minimised window has a size of its
    // own.
    if ((position.flags & SWP_NOSIZE) != 0 || IsIconic(window_)) return;
    const SIZE frame = FrameSizeNow();
    // PutSizeBack's own call ends here as well, so putting the size back does not reset the count
    // of refusals.
    if (position.cx == frame.cx && position.cy == frame.cy) return;
    // A window manager that answers each put-back with the same other size, as a tiling one
    // does, is let be after a few rounds rather than fought without end.
    const ULONGLONG now = GetTickCount64();
    const bool again = position.cx == refusedSize_.cx && position.cy == refusedSize_.cy &&
                       now - refusedAt_ < kRefusalMemory;
    // The same wrong size asked for four times, each under a second after the last, counts 1, 2, 3
    // and 4: the first three are put back and the fourth is let be. Another size or a longer pause
    // starts again at 1.
    refusals_ = again ? refusals_ + 1 : 1;
    refusedSize_ = {position.cx, position.cy};
    refusedAt_ = now;
    if (refusals_ > kMostPutBacks) return;
    PostMessageW(window_, kPutSizeBack, 0, 0);
}

void TForm1::PutSizeBack() {
    // The size is fixed: a maximised window is restored, any other size put back.
    if (window_ == nullptr || IsIconic(window_)) return;
    // Restored first, so that the size set below applies to the normal window rather than the
    // maximised one.
    if (IsZoomed(window_)) ShowWindow(window_, SW_RESTORE);
    // Set even when Windows' rect is already right: under Wine a window manager may have
    // resized or maximised the X window, which follows only a change made outside its event.
    const SIZE frame = FrameSizeNow();
    SetWindowPos(window_, nullptr, 0, 0, frame.cx, frame.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::KeepCheckedRadioButtonTabStop() {
    // Tab reaches the radio group at its checked button only.
    for (const auto& [control, window] : controls_) {
        if (control->kind != ControlKind::RadioButton) continue;
        // The tab stop is taken from each radio button and given back only to the checked one.
        // With none checked, Tab would pass the group by, which is why Build checks one first.
        LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_TABSTOP);
        if (SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED) style |= WS_TABSTOP;
        SetWindowLongPtrW(window, GWL_STYLE, style);
    }
}

}  // namespace tubepi::win32
