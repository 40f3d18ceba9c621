// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program's windows share beneath their own messages: the window procedure that finds
// its object, the child windows found by their control's name, and Enter on the focused button.

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <windows.h>

#include "win32/window_class.h"

namespace tubepi::win32 {

// A child as a window holds it: its control, by value or by pointer, and its window.
template <class Control>
const Control& Described(const Control& control) {
    return control;
}
template <class Control>
const Control& Described(const Control* control) {
    return *control;
}

// Child is {control, window}; a control of kButton kind is a push button.
template <class Child, auto kButton>
class FormWindow {
public:
    using DescribedControl = std::remove_cvref_t<decltype(Described(std::declval<Child>().control))>;

    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // Nullptr once the window is destroyed.
    HWND Window() const { return window_; }

    // Nullptr for a name without a window.
    HWND ChildWindow(std::string_view name) const {
        for (const auto& [control, window] : controls_) {
            if (Described(control).name == name) return window;
        }
        return nullptr;
    }

protected:
    FormWindow() = default;
    ~FormWindow() = default;

    // Makes the window, of the program's class of that name. Its messages reach Handle from the
    // moment it knows its object, so that none finds it half made; its last one forgets it.
    void Create(const wchar_t* className, DWORD extendedStyle, const std::wstring& caption, HWND owner) {
        RegisterProgramClass(className, GetSysColorBrush(COLOR_BTNFACE), true);
        window_ = CreateWindowExW(extendedStyle, className, caption.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FormWindow::Procedure));
    }

    virtual LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    const DescribedControl* ControlOf(HWND window) const {
        for (const auto& [control, child] : controls_) {
            if (child == window) return &Described(control);
        }
        return nullptr;
    }

    // The answer to DM_GETDEFID: Enter presses the focused button; elsewhere it presses nothing.
    LRESULT DefaultButton() const {
        HWND focus = GetFocus();
        const DescribedControl* control = ControlOf(focus);
        if (control == nullptr || control->kind != kButton) return 0;
        return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
    }

    HWND window_ = nullptr;
    std::vector<Child> controls_;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
        if (message != WM_NCDESTROY) return form->Handle(message, wParam, lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->window_ = nullptr;
        form->controls_.clear();
        return 0;
    }
};

}  // namespace tubepi::win32
