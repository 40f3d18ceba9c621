#include "win32/message_boxes.h"

#include <algorithm>

#include "win32/application_title.h"
#include "win32/wide_text.h"
#include "window/form_behaviour.h"

namespace tubepi::win32 {

namespace {

constexpr std::size_t kLeastBudget = 80;

// About as many characters as fill half the width and two thirds of the height of the work
// area in the message-box font; a box with more would reach beyond the screen.
std::size_t CharacterBudget(HWND owner) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& area = monitor.rcWork;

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

    const long columns = (area.right - area.left) / 2 / std::max(1L, text.tmAveCharWidth);
    const long rows = (area.bottom - area.top) * 2 / 3 / std::max(1L, text.tmHeight);
    return std::max(kLeastBudget, static_cast<std::size_t>(std::max(0L, columns * rows)));
}

void ShowBox(HWND owner, std::string_view text, UINT style) {
    const std::wstring shown = Widen(FitToBox(text, CharacterBudget(owner)));
    MessageBoxW(owner, shown.c_str(), ExecutableTitle().c_str(), style);
}

}  // namespace

void ShowNoticeBox(HWND owner, std::string_view text) { ShowBox(owner, text, MB_OK); }

void ShowErrorBox(HWND owner, std::string_view text) { ShowBox(owner, text, MB_OK | MB_ICONSTOP); }

}  // namespace tubepi::win32
