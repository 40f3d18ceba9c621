// SPDX-License-Identifier: GPL-3.0-or-later
// What the controls look like: their fonts, the colours they are drawn in, and their hints.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <windows.h>

#include <gtest/gtest.h>

#include "shown_form.h"
#include "win32/wide_text.h"
#include "window/control_table.h"

namespace {

// Measures the controls of a shown form against fixed expectations. Label widths are checked by
// drawing into an off-screen bitmap and finding the rightmost inked column, once for the bare text
// and once for the label's own painting. Fonts are read back from the controls. Colours are
// obtained by sending the main window the messages that controls send their parent before
// painting, then inspecting the device context and the returned brush. Hints are compared as one
// whole map.
constexpr COLORREF kMaroon = RGB(0x80, 0x00, 0x00);
constexpr COLORREF kGreen = RGB(0x00, 0x80, 0x00);
constexpr COLORREF kNavy = RGB(0x00, 0x00, 0x80);
constexpr COLORREF kPurple = RGB(0x80, 0x00, 0x80);
constexpr COLORREF kTeal = RGB(0x00, 0x80, 0x80);
// RGB puts red in the lowest byte, so this is 0x0000FF and kBlue is 0xFF0000. GetTextColor returns
// the same layout, so the values compare directly.
constexpr COLORREF kRed = RGB(0xFF, 0x00, 0x00);
constexpr COLORREF kBlue = RGB(0x00, 0x00, 0xFF);
constexpr COLORREF kFuchsia = RGB(0xFF, 0x00, 0xFF);

// The columns, from the left, that something drawn on a background of the given colour inks.
int InkWidth(HWND window, SIZE room, COLORREF background, const std::function<void(HDC)>& draw) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = room.cx;
    // A negative height makes the bitmap top-down, so row y starts at pixel y * room.cx.
    info.bmiHeader.biHeight = -room.cy;
    info.bmiHeader.biPlanes = 1;
    // With 32 bits a pixel, rows need no padding and each pixel reads as one 32-bit integer.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // Set by CreateDIBSection to memory that belongs to the bitmap, so the pixels must be read
    // before the bitmap is deleted.
    void* bits = nullptr;
    HDC screen = GetDC(window);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC canvas = CreateCompatibleDC(screen);
    HGDIOBJ previous = SelectObject(canvas, bitmap);
    HBRUSH fill = CreateSolidBrush(background);
    RECT all{0, 0, room.cx, room.cy};
    FillRect(canvas, &all, fill);
    draw(canvas);
    // GDI may batch drawing calls; without the flush the pixels could be read before the text has
    // reached them.
    GdiFlush();
    // The bitmap holds blue, green, red from the lowest byte up; a COLORREF red first.
    const std::uint32_t backgroundPixel =
        (GetRValue(background) << 16) | (GetGValue(background) << 8) | GetBValue(background);
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    int width = 0;
    for (int y = 0; y < room.cy; ++y) {
        // Starts at the width found so far, as columns to the left cannot raise it. After ink in
        // column 4 the width is 5, and the next row is searched from x = 5. A canvas without ink
        // gives 0.
        for (int x = width; x < room.cx; ++x) {
            // The mask drops the unused top byte, which need not be zero. A background of
            // RGB(0x12, 0x34, 0x56) is the COLORREF 0x563412 but is compared here as 0x123456.
            if ((pixels[y * room.cx + x] & 0xFFFFFF) != backgroundPixel) width = x + 1;
        }
    }
    DeleteObject(fill);
    // A bitmap cannot be deleted while it is selected into a context, so the old one goes back
    // first.
    SelectObject(canvas, previous);
    DeleteDC(canvas);
    DeleteObject(bitmap);
    ReleaseDC(window, screen);
    return width;
}

}  // namespace

// A label's box is as high as its font and wide enough for the whole text on one line, whatever
// the font's metrics say: its own painting reaches as far as the text drawn without a box.
TEST(Appearance, LabelsShowTheirWholeTextOnOneLine) {
    ShownForm shown;
    for (const tubepi::Control& control : tubepi::Controls()) {
        if (control.kind != tubepi::ControlKind::Label) continue;
        SCOPED_TRACE(control.name);
        HWND label = shown.control(control.name);
        // This style keeps a static control from wrapping its text at the box's edge.
        EXPECT_EQ(GetWindowLongPtrW(label, GWL_STYLE) & SS_TYPEMASK, SS_LEFTNOWORDWRAP);
        const std::wstring text = tubepi::win32::Widen(control.text);
        const auto font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
        RECT client;
        GetClientRect(label, &client);

        HDC context = GetDC(label);
        // A context fresh from GetDC has the system font, so without this the text would be
        // measured in the wrong one.
        HGDIOBJ previous = SelectObject(context, font);
        SIZE extent{};
        GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &extent);
        RECT line{};
        // DT_CALCRECT draws nothing and only grows the empty rectangle to fit the text.
        // DT_NOPREFIX keeps an ampersand as a character instead of an underline mark.
        DrawTextW(context, text.c_str(), -1, &line, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(context, previous);
        ReleaseDC(label, context);
        EXPECT_LE(extent.cx, client.right);
        EXPECT_LE(line.right, client.right);
        EXPECT_EQ(client.bottom, extent.cy);

        // Wider and higher than the label, so that ink reaching beyond its box still lands on the
        // canvas and is counted.
        const SIZE room{client.right + 40, client.bottom * 3};
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        const int whole = InkWidth(label, room, face, [&](HDC canvas) {
            SelectObject(canvas, font);
            // In the default opaque mode the text would bring its own white background, which
            // would count as ink on the button face.
            SetBkMode(canvas, TRANSPARENT);
            RECT all{0, 0, room.cx, room.cy};
            DrawTextW(canvas, text.c_str(), -1, &all, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        });
        // WM_PRINTCLIENT makes the label paint itself into the given context. Text cut off at the
        // right edge would give a smaller width than the bare text.
        const int painted = InkWidth(label, room, face, [label](HDC canvas) {
            SendMessageW(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas), PRF_CLIENT);
        });
        // Without this, two blank canvases would agree at 0 and the comparison below would pass.
        EXPECT_GT(whole, 0);
        EXPECT_EQ(painted, whole) << "the label is " << client.right << " wide";
    }
}

TEST(Appearance, FontsOfTheTable) {
    struct Case {
        const char* control;
        LONG pixels;
        bool bold;
        bool italic;
    };
    const Case cases[] = {
        {"Label13", 11, true, false},  {"Label15", 11, false, false}, {"Label49", 16, true, false},
        {"Label50", 19, true, false},  {"Edit36", 13, true, false},   {"Label40", 13, true, false},
        {"Label47", 11, true, false},  {"Label29", 19, true, true},   {"Edit29", 11, true, false},
        {"BitBtn1", 11, true, false},  {"RadioButton2", 11, true, false},
    };
    ShownForm shown;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        HFONT font = reinterpret_cast<HFONT>(SendMessageW(shown.control(c.control), WM_GETFONT, 0, 0));
        LOGFONTW face{};
        // A control that was never given a font answers WM_GETFONT with null, and GetObjectW then
        // returns 0, which ends the test here.
        ASSERT_NE(GetObjectW(font, sizeof face, &face), 0);
        // A negative height is the character height, as the sizes are given.
        EXPECT_EQ(face.lfHeight, -c.pixels);
        // FW_BOLD is 700, so heavier weights count as bold too.
        EXPECT_EQ(face.lfWeight >= FW_BOLD, c.bold);
        EXPECT_EQ(face.lfItalic != 0, c.italic);
        // This is the face name the font was asked for, whichever installed font Windows draws
        // with in its place.
        EXPECT_EQ(std::wstring(face.lfFaceName), L"MS Sans Serif");
    }
}

TEST(Appearance, ColoursOfTextAndBackground) {
    struct Case {
        const char* control;
        // The message the control would send its parent: read-only fields, labels and radio
        // buttons send WM_CTLCOLORSTATIC, editable fields WM_CTLCOLOREDIT.
        UINT message;
        COLORREF text;
        // An index for GetSysColor, not a colour, so the check follows the user's colour scheme.
        int background;
    };
    const COLORREF windowText = GetSysColor(COLOR_WINDOWTEXT);
    const Case cases[] = {
        // Read-only result fields on the tool-tip background.
        {"Edit3", WM_CTLCOLORSTATIC, kGreen, COLOR_INFOBK},
        {"Edit4", WM_CTLCOLORSTATIC, kRed, COLOR_INFOBK},
        {"Edit30", WM_CTLCOLORSTATIC, kFuchsia, COLOR_INFOBK},
        {"Edit31", WM_CTLCOLORSTATIC, kBlue, COLOR_INFOBK},
        {"Edit32", WM_CTLCOLORSTATIC, kMaroon, COLOR_INFOBK},
        {"Edit29", WM_CTLCOLORSTATIC, kBlue, COLOR_INFOBK},
        // Input fields on the window colour.
        {"Edit1", WM_CTLCOLOREDIT, kPurple, COLOR_WINDOW},
        {"Edit36", WM_CTLCOLOREDIT, kTeal, COLOR_WINDOW},
        // Labels and radio buttons opaque on the button face.
        {"Label13", WM_CTLCOLORSTATIC, kBlue, COLOR_BTNFACE},
        {"Label49", WM_CTLCOLORSTATIC, kNavy, COLOR_BTNFACE},
        {"Label1", WM_CTLCOLORSTATIC, windowText, COLOR_BTNFACE},
        {"RadioButton1", WM_CTLCOLORSTATIC, windowText, COLOR_BTNFACE},
    };
    ShownForm shown;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        HWND control = shown.control(c.control);
        HDC context = GetDC(control);
        // The window answers in two ways: it sets the colours in the context and returns the brush
        // for the rest of the control. Both must agree, or the text would stand on a patch of
        // another colour.
        const auto brush = reinterpret_cast<HBRUSH>(
            SendMessageW(shown.window(), c.message, reinterpret_cast<WPARAM>(context),
                         reinterpret_cast<LPARAM>(control)));
        EXPECT_EQ(GetTextColor(context), c.text);
        EXPECT_EQ(GetBkColor(context), GetSysColor(c.background));
        EXPECT_EQ(GetBkMode(context), OPAQUE);
        LOGBRUSH fill{};
        ASSERT_NE(GetObjectW(brush, sizeof fill, &fill), 0);
        EXPECT_EQ(fill.lbColor, GetSysColor(c.background));
        ReleaseDC(control, context);
    }
}

TEST(Appearance, HintsAreToolTipsOfTheirControls) {
    const std::map<std::string, std::string> hints = {
        {"Image1", "Схема  П-фильтра с выходом 50 ом"},
        {"BitBtn1", "Вычислить П-контур"},
        {"BitBtn2", "Стиреть для другово разчета"},
        {"BitBtn3", "Выход"},
        {"BitBtn4", "Вычислить L"},
        {"BitBtn5", "Стиреть для другово разчета L"},
        {"RadioButton1", "Режим лампы - АВ"},
        {"RadioButton2", "Режим лампы - В"},
        {"RadioButton3", "Режим лампы - С"},
        {"Edit1", "Анодное напрежение"},
        {"Edit2", "Анодны ток"},
        {"Edit36", "Добротность L"},
    };
    ShownForm shown;
    // Comparing whole maps fails on a missing hint and also on a tool tip that a control should
    // not have.
    EXPECT_EQ(shown.hints(), hints);
}
