// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Catches the popup menu that an action opens: while its modal loop runs, a timer of the thread
// finds the menu, records its items and chooses one with the keys a user would press, or
// dismisses it with Esc.

#include <optional>
#include <string>
#include <vector>

#include <windows.h>

struct CaughtItem {
    UINT id = 0;  // 0 for a separator
    std::string text;
    bool enabled = false;
};

class MenuPicker {
public:
    // The item at `pick` among the menu's first enabled items, reached with the Down key; none
    // presses Esc.
    explicit MenuPicker(std::optional<int> pick = std::nullopt);
    ~MenuPicker();
    MenuPicker(const MenuPicker&) = delete;
    MenuPicker& operator=(const MenuPicker&) = delete;

    // Empty while no menu was caught.
    const std::vector<CaughtItem>& items() const { return items_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD);
    void Poll();

    std::optional<int> pick_;
    UINT_PTR timer_ = 0;
    std::vector<CaughtItem> items_;
};
