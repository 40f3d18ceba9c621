// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/message_boxes.h"

#include <algorithm>

#include "win32/application_title.h"
#include "win32/wide_text.h"
#include "window/box_texts.h"

namespace tubepi::win32 {

namespace {

constexpr std::size_t kLeastBudget = 40;

// As many characters as fill half the width of the work area in the message-box font: a quoted
// field text has no blank to wrap at, so the box must fit it on one line.
std::size_t CharacterBudget(HWND owner) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const long width = monitor.rcWork.right - monitor.rcWork.left;

    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW text{};
    GetTextMetricsW(screen, &text);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);

    const long columns = width / 2 / std::max(1L, text.tmAveCharWidth);
    return std::max(kLeastBudget, static_cast<std::size_t>(std::max(0L, columns)));
}

void ShowBox(HWND owner, std::string_view text, UINT style) {
    const std::wstring shown = Widen(FitToBox(text, CharacterBudget(owner)));
    MessageBoxW(owner, shown.c_str(), ExecutableTitle().c_str(), style);
}

}  // namespace

void ShowNoticeBox(HWND owner, std::string_view text) { ShowBox(owner, text, MB_OK); }

void ShowErrorBox(HWND owner, std::string_view text) { ShowBox(owner, text, MB_OK | MB_ICONSTOP); }

void ShowWholeErrorBox(HWND owner, std::string_view text) {
    MessageBoxW(owner, Widen(text).c_str(), ExecutableTitle().c_str(), MB_OK | MB_ICONSTOP);
}

}  // namespace tubepi::win32
