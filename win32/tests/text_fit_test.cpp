// SPDX-License-Identifier: GPL-3.0-or-later
// Each text of the main window fits the room the layout gives it, in every language and at the
// design dpi and twice that: a label reaches no further than the next control or frame on its
// lines, nor past the window; a button's picture, gap and caption fit inside the button; a radio
// button's circle and text fit its box. Nothing is clipped or broken onto a second line.

#include <algorithm>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "shown_form.h"
#include "user_dpi.h"
#include "win32/control_creation.h"
#include "win32/dpi.h"
#include "win32/wide_text.h"
#include "window/control_table.h"

namespace {

using tubepi::Control;
using tubepi::ControlKind;
using tubepi::i18n::Language;

// Set for a run of this program at another dpi, to the dpi the tests must find.
constexpr wchar_t kExpectedDpi[] = L"TUBEPI_TEST_DPI";
constexpr DWORD kRunMilliseconds = 120000;

// The design's picture and gap beside a button's caption.
constexpr int kGlyph = 16;
constexpr int kGlyphGap = 4;

RECT BoxInParent(HWND child) {
    RECT box;
    GetWindowRect(child, &box);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&box), 2);
    return box;
}

SIZE TextSize(HWND control, const std::string& utf8) {
    const std::wstring text = tubepi::win32::Widen(utf8);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    HDC context = GetDC(control);
    HGDIOBJ previous = SelectObject(context, font);
    SIZE size{};
    GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(context, previous);
    ReleaseDC(control, context);
    return size;
}

bool SharesLines(const RECT& a, const RECT& b) { return a.top < b.bottom && b.top < a.bottom; }

// The layout draws the Q label over the right end of the output power's first label, whose lines
// it touches at most by a row or two of the empty space above the text.
bool IsDrawnOverByDesign(std::string_view label, std::string_view other) {
    return label == "Label31" && other == "Label49";
}

// How far right the label, at `labelBox`, may reach: the window's edge, the left edge of the nearest
// control or frame beginning to its right on the same lines, or the inner edge of a frame that
// holds it.
LONG RoomEnd(const Control& label, const RECT& labelBox, const ShownForm& shown, UINT dpi) {
    RECT client;
    GetClientRect(shown.window(), &client);
    LONG end = client.right;
    for (const Control& other : tubepi::Controls()) {
        RECT box;
        if (other.kind == ControlKind::Frame) {
            box = tubepi::win32::ScaledBox(other.box, dpi);
            if (!SharesLines(labelBox, box)) continue;
            if (box.left > labelBox.left) end = std::min(end, box.left);
            else if (box.right > labelBox.left) end = std::min(end, box.right - 1);
            continue;
        }
        HWND window = shown.control(other.name);
        if (window == nullptr || other.name == label.name || IsDrawnOverByDesign(label.name, other.name)) continue;
        box = BoxInParent(window);
        if (SharesLines(labelBox, box) && box.left > labelBox.left) end = std::min(end, box.left);
    }
    return end;
}

class TextFit : public testing::TestWithParam<Language> {};

}  // namespace

TEST_P(TextFit, EveryTextFitsItsRoomAtThisDpi) {
    const SpokenLanguage spoken(GetParam());
    ShownForm shown;
    const UINT dpi = tubepi::win32::WindowDpi(shown.window());
    wchar_t expected[8] = {};
    if (GetEnvironmentVariableW(kExpectedDpi, expected, 8) > 0) {
        ASSERT_EQ(dpi, std::wcstoul(expected, nullptr, 10));
    }
    for (const Control& control : tubepi::Controls(GetParam())) {
        SCOPED_TRACE(control.name + " \"" + control.text + "\" at " + std::to_string(dpi) + " dpi");
        HWND window = shown.control(control.name);
        if (window == nullptr) continue;
        const RECT box = BoxInParent(window);
        const SIZE text = TextSize(window, control.text);
        switch (control.kind) {
            case ControlKind::Label: {
                EXPECT_EQ(GetWindowLongPtrW(window, GWL_STYLE) & SS_TYPEMASK, SS_LEFTNOWORDWRAP);
                EXPECT_GE(box.right - box.left, text.cx);
                EXPECT_LE(box.right, RoomEnd(control, box, shown, dpi));
                break;
            }
            case ControlKind::Button: {
                const int needed = tubepi::win32::Scaled(kGlyph + kGlyphGap, dpi) + text.cx;
                EXPECT_LE(needed, box.right - box.left);
                EXPECT_LE(text.cy, box.bottom - box.top);
                break;
            }
            case ControlKind::RadioButton: {
                // The button's own measure: its circle, the gap and the text on one line.
                SIZE ideal{};
                ASSERT_TRUE(SendMessageW(window, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)));
                EXPECT_GE(ideal.cx, text.cx);
                EXPECT_LE(ideal.cx, box.right - box.left);
                EXPECT_LE(ideal.cy, box.bottom - box.top);
                break;
            }
            default:
                break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, TextFit, testing::ValuesIn(tubepi::i18n::Languages()),
                         [](const testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

// This program again, started at twice the design dpi, runs the test above there.
TEST(TextFitAtTwiceTheDpi, EveryTextFitsItsRoom) {
    const UserDpi doubled(192);
    ASSERT_TRUE(doubled.set());
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring commandLine = L"\"" + std::wstring(path) + L"\" --gtest_filter=EachLanguage/TextFit.*";
    SetEnvironmentVariableW(kExpectedDpi, L"192");
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                        &startup, &process);
    SetEnvironmentVariableW(kExpectedDpi, nullptr);
    ASSERT_TRUE(started);
    WaitForSingleObject(process.hProcess, kRunMilliseconds);
    DWORD exitCode = STILL_ACTIVE;
    GetExitCodeProcess(process.hProcess, &exitCode);
    if (exitCode == STILL_ACTIVE) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(exitCode, 0u) << "the run at 192 dpi failed; its report is above";
}
