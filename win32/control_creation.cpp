// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/control_creation.h"

#include <commctrl.h>

#include "win32/dpi.h"
#include "win32/label_size.h"
#include "win32/wide_text.h"

namespace tubepi::win32 {

namespace {

struct WindowKind {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

WindowKind KindOf(ControlKind kind) {
    constexpr DWORD kField = WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL;
    switch (kind) {
        case ControlKind::Label:
            // One line whatever the width: a text a pixel too wide for its box is clipped, not
            // broken onto a second line that the box cannot show.
            return {WC_STATICW, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
        case ControlKind::EditField:
            return {WC_EDITW, kField, WS_EX_CLIENTEDGE};
        case ControlKind::ReadOnlyField:
            return {WC_EDITW, kField | ES_READONLY, WS_EX_CLIENTEDGE};
        case ControlKind::Button:
            return {WC_BUTTONW, WS_TABSTOP | WS_GROUP | BS_OWNERDRAW, 0};
        case ControlKind::RadioButton:
            return {WC_BUTTONW, BS_AUTORADIOBUTTON, 0};
        case ControlKind::PictureBox:
            // Notified of the mouse, so that its hint shows.
            return {WC_STATICW, SS_OWNERDRAW | SS_NOTIFY, 0};
        case ControlKind::Frame:
            break;
    }
    return {nullptr, 0, 0};
}

HWND CreateControl(HWND form, const Control& control, int id, bool startsGroup) {
    const WindowKind kind = KindOf(control.kind);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | kind.style;
    if (startsGroup) style |= WS_GROUP;
    HWND window = CreateWindowExW(kind.exStyle, kind.className, Widen(control.text).c_str(), style,
                                  0, 0, 0, 0, form, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                  GetModuleHandleW(nullptr), nullptr);
    // The fields have no length limit.
    if (control.kind == ControlKind::EditField || control.kind == ControlKind::ReadOnlyField) {
        SendMessageW(window, EM_SETLIMITTEXT, 0, 0);
    }
    return window;
}

}  // namespace

RECT ScaledBox(const Rect& box, UINT dpi) {
    return {Scaled(box.left, dpi), Scaled(box.top, dpi), Scaled(box.left + box.width, dpi),
            Scaled(box.top + box.height, dpi)};
}

std::vector<ControlWindow> CreateControls(HWND form, i18n::Language language) {
    std::vector<const Control*> order;
    for (const std::string& name : TabOrder()) order.push_back(FindControl(name, language));
    // A child made later lies beneath those made before it; labels named later in the table lie
    // above those named earlier.
    const std::vector<Control>& table = Controls(language);
    for (auto control = table.rbegin(); control != table.rend(); ++control) {
        if (IsDrawnBeneath(control->kind) && control->kind != ControlKind::Frame) {
            order.push_back(&*control);
        }
    }

    std::vector<ControlWindow> controls;
    const Control* previous = nullptr;
    for (const Control* control : order) {
        // The radio buttons that follow each other in the tab order form one group.
        const bool startsGroup = control->kind == ControlKind::RadioButton &&
                                 (previous == nullptr || previous->kind != ControlKind::RadioButton);
        const int id = kFirstControlId + static_cast<int>(controls.size());
        controls.push_back({control, CreateControl(form, *control, id, startsGroup)});
        previous = control;
    }
    return controls;
}

void LayOut(const std::vector<ControlWindow>& controls, FontSet& fonts, UINT dpi) {
    for (const auto& [control, window] : controls) {
        HFONT font = fonts.Font(control->font);
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        RECT box = ScaledBox(control->box, dpi);
        if (control->kind == ControlKind::Label) {
            const SIZE size = LabelSize(window, font, Widen(control->text));
            box.right = box.left + size.cx;
            box.bottom = box.top + size.cy;
        }
        SetWindowPos(window, nullptr, box.left, box.top, box.right - box.left,
                     box.bottom - box.top, SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(window, nullptr, TRUE);
    }
}

}  // namespace tubepi::win32
