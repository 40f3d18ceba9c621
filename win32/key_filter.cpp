// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/key_filter.h"

#include <string>

#include <commctrl.h>

#include "win32/wide_text.h"
#include "window/form_behaviour.h"

namespace tubepi::win32 {

namespace {

constexpr UINT_PTR kSubclassId = 1;

// The typed character replaces the selection, so the filter judges the text without it.
std::string TextWithoutSelection(HWND edit) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    if (start < end && end <= text.size()) text.erase(start, end - start);
    return Narrow(text);
}

bool IsControlLetter(WPARAM virtualKey) {
    return virtualKey >= 'A' && virtualKey <= 'Z' && GetKeyState(VK_CONTROL) < 0 &&
           GetKeyState(VK_MENU) >= 0;
}

LRESULT CALLBACK FilterProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR) {
    switch (message) {
        case WM_CHAR: {
            const char32_t key = EditKeyPress(static_cast<char32_t>(wParam), TextWithoutSelection(edit));
            if (key == U'\0') return 0;
            return DefSubclassProc(edit, message, static_cast<WPARAM>(key), lParam);
        }
        case WM_KEYDOWN:
            // Ctrl+letter reaches the filter as its control character; the field's own shortcuts
            // (select all, paste, ...) must not act on it behind the filter's back.
            if (IsControlLetter(wParam)) return 0;
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(edit, FilterProc, kSubclassId);
            break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

void FilterTypedKeys(HWND edit) { SetWindowSubclass(edit, FilterProc, kSubclassId, 0); }

}  // namespace tubepi::win32
