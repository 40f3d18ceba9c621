// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <windows.h>

#include "sheet/response_chart.h"

namespace tubepi::win32 {

// A child window that shows one chart, or stays blank without one. It paints through an
// off-screen bitmap, so that redrawing at every typed key does not flicker, and answers
// WM_PRINTCLIENT as it paints.
class ChartControl {
public:
    ChartControl(HWND parent, int id, const wchar_t* accessibleName);
    ChartControl(const ChartControl&) = delete;
    ChartControl& operator=(const ChartControl&) = delete;

    HWND Window() const { return window_; }
    // Nullptr empties the chart.
    void Show(const sheet::chart::Chart* chart);
    void SetFont(HFONT font, UINT dpi);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC context) const;
    void PaintBuffered(HDC context) const;

    HWND window_ = nullptr;
    std::optional<sheet::chart::Chart> chart_;
    HFONT font_ = nullptr;
    UINT dpi_ = 96;
};

}  // namespace tubepi::win32
