// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Catches the message box that an action opens: while its modal loop runs, a timer of the thread
// finds the dialog, records what it shows and dismisses it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

struct CaughtBox {
    std::string caption;
    std::string text;
    bool showsIcon = false;
    std::vector<std::string> buttons;
    RECT frame{};
};

class BoxCatcher {
public:
    enum class Dismiss { ClickOk, PressEscape };

    explicit BoxCatcher(Dismiss dismiss = Dismiss::ClickOk, std::function<void()> whileOpen = {});
    ~BoxCatcher();
    BoxCatcher(const BoxCatcher&) = delete;
    BoxCatcher& operator=(const BoxCatcher&) = delete;

    const std::optional<CaughtBox>& box() const { return box_; }
    // The box was closed by the dismissing input.
    bool answered() const { return box_.has_value() && !IsWindow(boxWindow_); }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD);
    void Poll();

    Dismiss dismiss_;
    std::function<void()> whileOpen_;
    UINT_PTR timer_ = 0;
    HWND boxWindow_ = nullptr;
    std::optional<CaughtBox> box_;
};
