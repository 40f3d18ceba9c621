// SPDX-License-Identifier: GPL-3.0-or-later
#include "box_catcher.h"

#include <cwchar>

#include "win32/wide_text.h"

namespace {

// A message box blocks its caller but dispatches timer messages, so Poll runs inside the box's own
// loop. The first tick that sees a box records it, calls the hook and sends the dismissing input;
// a later tick acts only if that box is still there. The catcher must exist before the action that
// opens the box, on the same thread.
constexpr UINT kPollMilliseconds = 10;

// A timer callback carries no user data, so the live catcher is reached through this pointer; it
// has room for one at a time.
BoxCatcher* current = nullptr;

std::string WindowText(HWND window) {
    wchar_t text[4096] = {};
    GetWindowTextW(window, text, 4096);
    return tubepi::win32::Narrow(text);
}

std::wstring ClassName(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
    // #32770 is the system's dialog class. TRUE goes on to the next window.
    if (ClassName(window) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

BOOL CALLBACK RecordChild(HWND child, LPARAM caught) {
    auto& box = *reinterpret_cast<CaughtBox*>(caught);
    if (!IsWindowVisible(child)) return TRUE;
    const std::wstring kind = ClassName(child);
    if (_wcsicmp(kind.c_str(), L"Button") == 0) {
        box.buttons.push_back(WindowText(child));
    } else if (_wcsicmp(kind.c_str(), L"Static") == 0) {
        const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
        if ((style & SS_TYPEMASK) == SS_ICON) {
            box.showsIcon = box.showsIcon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
        } else if (const std::string text = WindowText(child); !text.empty()) {
            // Several texts are joined by line breaks: "A" and "B" become "A\nB".
            box.text += box.text.empty() ? text : "\n" + text;
        }
    }
    return TRUE;
}

HWND ButtonCalled(HWND box, const wchar_t* caption) {
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t text[16] = {};
        GetWindowTextW(child, text, 16);
        if (ClassName(child) == L"Button" && std::wcscmp(text, caption) == 0) return child;
    }
    return nullptr;
}

}  // namespace

BoxCatcher::BoxCatcher(Dismiss dismiss, std::function<void()> whileOpen)
    : dismiss_(dismiss), whileOpen_(std::move(whileOpen)) {
    current = this;
    // Without a window the system picks the timer's id, which Tick compares.
    timer_ = SetTimer(nullptr, 0, kPollMilliseconds, &BoxCatcher::Tick);
}

BoxCatcher::~BoxCatcher() {
    KillTimer(nullptr, timer_);
    current = nullptr;
}

void CALLBACK BoxCatcher::Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    // A tick still queued from a killed timer carries another id and is ignored.
    if (current != nullptr && current->timer_ == timer) current->Poll();
}

void BoxCatcher::Poll() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&found));
    if (found == nullptr) return;
    if (found == boxWindow_) {
        // Still open after the dismissing input: close it, so the test goes on and fails.
        EndDialog(found, IDCANCEL);
        return;
    }
    boxWindow_ = found;
    CaughtBox box;
    box.caption = WindowText(found);
    GetWindowRect(found, &box.frame);
    EnumChildWindows(found, RecordChild, reinterpret_cast<LPARAM>(&box));
    // Stored before the hook runs, so the hook can already read box().
    box_ = box;
    if (whileOpen_) whileOpen_();
    if (dismiss_ == Dismiss::ClickOk) {
        if (HWND ok = ButtonCalled(found, L"OK")) SendMessageW(ok, BM_CLICK, 0, 0);
    } else {
        // Posted, not sent, so that the dialog's message loop sees the key and turns it into a
        // cancel.
        PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
    }
}
