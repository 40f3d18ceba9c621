// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/chart_control.h"

#include "win32/chart_painter.h"
#include "win32/window_class.h"

namespace tubepi::win32 {

namespace {

// Hosts a chart in a child window and repaints it whenever its chart, font or size changes. Show
// and SetFont only store their values and invalidate the window; the drawing happens later, when
// WM_PAINT arrives. Paint does the drawing for both the screen and a caller's own device context,
// and the screen path wraps it in a bitmap.
constexpr wchar_t kClassName[] = L"TubepiChart";

}  // namespace

ChartControl::ChartControl(HWND parent, int id, const wchar_t* accessibleName) {
    RegisterProgramClass(kClassName, nullptr, false);
    window_ = CreateWindowExW(WS_EX_CLIENTEDGE, kClassName, accessibleName, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0,
                              0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleW(nullptr), nullptr);
    // The window keeps a raw pointer to this object, which must therefore stay at its address for
    // as long as the window exists. It is stored before the procedure is switched, so that the
    // procedure finds it from its first message.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ChartControl::WindowProc));
}

void ChartControl::Show(const sheet::chart::Chart* chart) {
    // The chart is copied, so the caller's may go away before the next paint.
    if (chart != nullptr) chart_ = *chart;
    else chart_.reset();
    InvalidateRect(window_, nullptr, FALSE);
}

void ChartControl::SetFont(HFONT font, UINT dpi) {
    // The font is borrowed: nothing here deletes it, and it must stay valid while the window can
    // still paint.
    font_ = font;
    dpi_ = dpi;
    InvalidateRect(window_, nullptr, FALSE);
}

LRESULT CALLBACK ChartControl::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* control = reinterpret_cast<ChartControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (control == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        case WM_ERASEBKGND:
            // The whole area is painted at once, off screen.
            return 1;
        case WM_SIZE:
            // The chart is laid out for its size: all of it changes, not only what is uncovered.
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC context = BeginPaint(window, &paint);
            control->PaintBuffered(context);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_PRINTCLIENT:
            control->Paint(reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_NCDESTROY:
            // Any message after this one finds no object and gets the default handling.
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            control->window_ = nullptr;
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void ChartControl::Paint(HDC context) const {
    RECT client;
    GetClientRect(window_, &client);
    // With no chart the area is the window's own; a chart brings its paper.
    FillRect(context, &client, GetSysColorBrush(COLOR_WINDOW));
    if (chart_ && font_ != nullptr) PaintChart(context, client, *chart_, font_, dpi_);
}

void ChartControl::PaintBuffered(HDC context) const {
    RECT client;
    GetClientRect(window_, &client);
    HDC buffer = CreateCompatibleDC(context);
    // Made from the target context, because a new memory context holds a monochrome bitmap and one
    // compatible with it would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(context, client.right, client.bottom);
    HGDIOBJ old = SelectObject(buffer, bitmap);
    Paint(buffer);
    BitBlt(context, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
    // A bitmap should not be deleted while it is selected, so the old one goes back first.
    SelectObject(buffer, old);
    DeleteObject(bitmap);
    DeleteDC(buffer);
}

}  // namespace tubepi::win32
