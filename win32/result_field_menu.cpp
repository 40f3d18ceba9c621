// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/result_field_menu.h"

#include <string>

#include <commctrl.h>

#include "i18n/texts.h"
#include "win32/main_commands.h"
#include "win32/wide_text.h"

namespace tubepi::win32 {

namespace {

// Gives a field a context menu with the caller's items first and the standard edit commands below.
// OfferResultFieldMenu attaches a FieldMenu to the field through a window subclass, and MenuProc
// builds a fresh menu from it at each WM_CONTEXTMENU. The chosen id goes to the parent window as
// WM_COMMAND if it is an action of the program, otherwise to the field as a message.
constexpr UINT_PTR kSubclassId = 2;

// The subclass's data.
struct FieldMenu {
    // Only a view: the array behind it must outlive the field.
    std::span<const MenuItem> items;
    i18n::Language language;
};

// The edit control's own context menu, as user32 holds it, in the user's language.
HMENU StandardEditMenu() {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    HMENU menu = LoadMenuW(user32, L"EDITMENU");
    if (menu == nullptr) menu = LoadMenuW(user32, MAKEINTRESOURCEW(1));
    return menu;
}

// A read-only field can only copy its selection and select all.
bool Offers(UINT command, HWND field) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const auto length = static_cast<DWORD>(GetWindowTextLengthW(field));
    if (command == WM_COPY) return start < end;
    // Greyed once everything is selected: with 5 characters, 0 to 5 gives false and 1 to 5 true.
    if (command == EM_SETSEL) return length > 0 && (start > 0 || end < length);
    return false;
}

bool IsStandardCommand(UINT command) {
    return command == EM_UNDO || command == WM_CUT || command == WM_COPY || command == WM_PASTE || command == WM_CLEAR
           || command == EM_SETSEL;
}

void AppendStandardItems(HMENU menu, HWND field) {
    HMENU standard = StandardEditMenu();
    if (standard == nullptr) return;
    HMENU items = GetSubMenu(standard, 0);
    // A separator is held back until a wanted item follows, so groups that are skipped whole leave
    // no doubled or trailing line. Starting with true sets the first group off from the caller's
    // items.
    bool separatorDue = true;
    for (int i = 0; items != nullptr && i < GetMenuItemCount(items); ++i) {
        wchar_t text[128] = {};
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
        item.dwTypeData = text;
        // Set anew for each item, because the call overwrites it with the length of the text.
        item.cch = 127;
        if (!GetMenuItemInfoW(items, static_cast<UINT>(i), TRUE, &item)) continue;
        if ((item.fType & MFT_SEPARATOR) != 0) {
            separatorDue = true;
            continue;
        }
        // Reading order and input method items belong to editable fields only.
        if (!IsStandardCommand(item.wID)) continue;
        if (separatorDue) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        separatorDue = false;
        AppendMenuW(menu, MF_STRING | (Offers(item.wID, field) ? MF_ENABLED : MF_GRAYED), item.wID, text);
    }
    DestroyMenu(standard);
}

POINT MenuPlace(HWND field, LPARAM lParam) {
    // From the keyboard (Shift+F10 or the menu key) the point is (-1, -1): the field's corner.
    if (lParam == -1) {
        RECT box;
        GetWindowRect(field, &box);
        return {box.left + 2, box.bottom};
    }
    // Screens left of or above the primary have negative coordinates: the word 0xFFF6 must read as
    // -10, not 65526.
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

void ShowMenu(HWND field, LPARAM lParam, const FieldMenu& fieldMenu) {
    HMENU menu = CreatePopupMenu();
    for (const MenuItem& item : fieldMenu.items) {
        AppendMenuW(menu, MF_STRING, CommandOf(item.action),
                    Widen(i18n::Translate(item.text, fieldMenu.language)).c_str());
    }
    AppendStandardItems(menu, field);
    SetFocus(field);
    const POINT at = MenuPlace(field, lParam);
    // TPM_RETURNCMD makes the call return the chosen id, or 0 if the menu was dismissed.
    const auto command = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, field, nullptr));
    DestroyMenu(menu);
    if (ActionOfCommand(static_cast<WORD>(command))) {
        SendMessageW(GetParent(field), WM_COMMAND, MAKEWPARAM(command, 0), reinterpret_cast<LPARAM>(field));
    } else if (command == EM_SETSEL) {
        // Selecting all needs the range 0 to -1; the zeros sent below would only put the caret at
        // the start.
        SendMessageW(field, EM_SETSEL, 0, -1);
    } else if (command != 0) {
        // The ids of the standard items are themselves message numbers, so the id can be sent as
        // it is.
        SendMessageW(field, command, 0, 0);
    }
}

LRESULT CALLBACK MenuProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    switch (message) {
        case WM_CONTEXTMENU:
            ShowMenu(field, lParam, *reinterpret_cast<const FieldMenu*>(data));
            return 0;
        case WM_NCDESTROY:
            // The last message a window gets, so nothing reads the data after this.
            RemoveWindowSubclass(field, MenuProc, kSubclassId);
            delete reinterpret_cast<FieldMenu*>(data);
            break;
    }
    return DefSubclassProc(field, message, wParam, lParam);
}

}  // namespace

void OfferResultFieldMenu(HWND field, std::span<const MenuItem> items, i18n::Language language) {
    // The subclass owns the FieldMenu from here on.
    SetWindowSubclass(field, MenuProc, kSubclassId, reinterpret_cast<DWORD_PTR>(new FieldMenu{items, language}));
}

}  // namespace tubepi::win32
