// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu_picker.h"

#include "win32/wide_text.h"

namespace {

constexpr UINT kPollMilliseconds = 10;
// MN_GETHMENU: the menu a popup menu window shows.
constexpr UINT kGetMenu = 0x01E1;

// The timer callback carries no pointer of the caller's, so Tick finds its picker here. Only one
// picker can therefore be active at a time.
MenuPicker* current = nullptr;

// #32768 is the system's window class for menus. Returning FALSE ends the enumeration at the first
// visible one.
BOOL CALLBACK FindMenu(HWND window, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wstring(name) != L"#32768" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

void Press(HWND window, UINT key) {
    PostMessageW(window, WM_KEYDOWN, key, 1);
    PostMessageW(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
}

}  // namespace

MenuPicker::MenuPicker(std::optional<int> pick) : pick_(pick) {
    current = this;
    // A timer without a window is served by whichever message loop the thread is running, the
    // menu's modal loop included.
    timer_ = SetTimer(nullptr, 0, kPollMilliseconds, &MenuPicker::Tick);
}

MenuPicker::~MenuPicker() {
    if (timer_ != 0) KillTimer(nullptr, timer_);
    current = nullptr;
}

void CALLBACK MenuPicker::Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (current != nullptr) current->Poll();
}

void MenuPicker::Poll() {
    HWND window = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindMenu, reinterpret_cast<LPARAM>(&window));
    if (window == nullptr) return;
    // Stopped before anything else so that the menu is recorded and answered once. The zero tells
    // the destructor that no timer is left.
    KillTimer(nullptr, timer_);
    timer_ = 0;
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(window, kGetMenu, 0, 0));
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[128] = {};
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_STRING;
        item.dwTypeData = text;
        item.cch = 127;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item);
        const bool separator = (item.fType & MFT_SEPARATOR) != 0;
        items_.push_back({separator ? 0 : item.wID, tubepi::win32::Narrow(text),
                          !separator && (item.fState & MFS_GRAYED) == 0});
    }
    if (!pick_) {
        Press(window, VK_ESCAPE);
        return;
    }
    // An opened menu has nothing highlighted, so item 0 takes one Down and item 1 takes two.
    for (int i = 0; i <= *pick_; ++i) Press(window, VK_DOWN);
    Press(window, VK_RETURN);
}
