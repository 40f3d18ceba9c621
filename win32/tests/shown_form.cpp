// SPDX-License-Identifier: GPL-3.0-or-later
#include "shown_form.h"

#include <cstring>

#include <commctrl.h>

#include "win32/message_loop.h"
#include "win32/wide_text.h"
#include "window/control_table.h"

namespace {

// Rewrites the calling thread's key state table, because a posted key message says nothing about
// Shift or Ctrl and handlers ask GetKeyState instead. Both the generic and the left-hand codes are
// written, so a query for either agrees; other keys keep their state.
void SetModifiers(unsigned modifiers) {
    BYTE state[256];
    GetKeyboardState(state);
    const auto set = [&state](std::initializer_list<int> keys, bool down) {
        // The high bit, 0x80, marks a key as down.
        for (int key : keys) state[key] = down ? 0x80 : 0;
    };
    set({VK_SHIFT, VK_LSHIFT}, (modifiers & kShift) != 0);
    set({VK_CONTROL, VK_LCONTROL}, (modifiers & kCtrl) != 0);
    set({VK_MENU, VK_LMENU}, (modifiers & kAlt) != 0);
    SetKeyboardState(state);
}

// The tooltip is a popup owned by the form, not a child of it, so the search walks the thread's
// top-level windows and checks class and owner. Returns null if none matches.
HWND ToolTipsOf(HWND form) {
    struct Search {
        HWND owner;
        HWND found = nullptr;
    } search{form};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM wanted) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(wanted);
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (std::wstring(name) != TOOLTIPS_CLASSW || GetWindow(window, GW_OWNER) != search.owner) {
                return TRUE;
            }
            search.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

ShownForm::ShownForm() : form_(tubepi::win32::TForm1::Role::Embedded) {
    form_.Show();
    pump();
}

std::string ShownForm::nameOf(HWND window) const {
    for (const tubepi::Control& control : tubepi::Controls()) {
        // The null test keeps a missing window from matching a control whose own lookup yields
        // null.
        if (window != nullptr && form_.ChildWindow(control.name) == window) return control.name;
    }
    return {};
}

std::map<std::string, std::string> ShownForm::hints() const {
    std::map<std::string, std::string> found;
    HWND tips = ToolTipsOf(window());
    const auto count = tips == nullptr ? 0u : static_cast<UINT>(SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0));
    for (UINT index = 0; index < count; ++index) {
        wchar_t text[128] = {};
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.lpszText = text;
        if (SendMessageW(tips, TTM_ENUMTOOLSW, index, reinterpret_cast<LPARAM>(&tool))) {
            // A tool whose id matches no control lands under the empty key, where a later one
            // replaces an earlier one.
            found[nameOf(reinterpret_cast<HWND>(tool.uId))] = tubepi::win32::Narrow(text);
        }
    }
    return found;
}

void ShownForm::setText(std::string_view field, std::string_view utf8) {
    // The widened temporary lives until the end of this statement, and SendMessageW returns only
    // after the text is handled.
    SendMessageW(control(field), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(tubepi::win32::Widen(utf8).c_str()));
}

void ShownForm::type(std::u16string_view characters) {
    for (char16_t character : characters) {
        // Focus is read again for each character, since handling the previous one may have moved
        // it.
        PostMessageW(GetFocus(), WM_CHAR, character, 1);
        pump();
    }
}

void ShownForm::typeInto(std::string_view field, std::u16string_view characters) {
    focus(field);
    type(characters);
}

void ShownForm::press(UINT virtualKey, unsigned modifiers) {
    SetModifiers(modifiers);
    const bool alt = (modifiers & kAlt) != 0;
    // Bits 16 to 23 carry the scan code: Tab, 0x0F, gives 0x000F0001 on key down once the repeat
    // count of 1 is added.
    const LPARAM scanCode = static_cast<LPARAM>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)) << 16;
    const LPARAM altFlag = alt ? (1L << 29) : 0;
    // Kept for both messages, so the key up reaches the same window even if the key down moves the
    // focus.
    HWND target = GetFocus();
    PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, 1 | scanCode | altFlag);
    pump();
    // Bits 30 and 31 mark a key that was down and is now released, so Tab gives 0xC00F0001.
    PostMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, virtualKey,
                 static_cast<LPARAM>(0xC0000001u) | scanCode | altFlag);
    pump();
    // Must follow the pumping, as handlers read the modifiers during dispatch; otherwise they
    // would leak into later input.
    SetModifiers(kNoModifier);
}

void ShownForm::click(std::string_view name) {
    HWND target = control(name);
    // An edit field takes the focus where the mouse goes down; a button clicks itself.
    if (SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) {
        SendMessageW(target, BM_CLICK, 0, 0);
    } else {
        SendMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        SendMessageW(target, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    }
    pump();
}

void ShownForm::focus(std::string_view name) {
    SetFocus(control(name));
    pump();
}

void ShownForm::pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        tubepi::win32::DispatchQueued(window(), message);
    }
}

void SetClipboardText(std::u16string_view text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    void* characters = GlobalLock(memory);
    // Zeroing supplies the terminator: two characters take 6 bytes, the last 2 staying zero.
    std::memset(characters, 0, bytes);
    std::memcpy(characters, text.data(), text.size() * sizeof(char16_t));
    GlobalUnlock(memory);
    OpenClipboard(nullptr);
    EmptyClipboard();
    // On success the system owns the memory, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}
