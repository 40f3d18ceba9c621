// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/tool_tips.h"

#include <string>

#include <commctrl.h>

#include "win32/wide_text.h"

namespace tubepi::win32 {

void AddToolTips(HWND form, const std::vector<ControlWindow>& controls) {
    // The form owns the tip window, so the tips are destroyed along with it.
    HWND tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    for (const auto& [control, window] : controls) {
        if (control->hint.empty()) continue;
        // A writable copy, since lpszText does not point to const.
        std::wstring hint = Widen(control->hint);
        TTTOOLINFOW tool{};
        // The size that every version of the common controls knows.
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        // TTF_IDISHWND makes uId a window handle instead of a number; TTF_SUBCLASS lets the tip
        // window watch the control's mouse messages itself, so the form need not relay them.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = form;
        tool.uId = reinterpret_cast<UINT_PTR>(window);
        tool.lpszText = hint.data();
        SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

}  // namespace tubepi::win32
