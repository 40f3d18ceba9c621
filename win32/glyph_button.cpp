// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/glyph_button.h"

#include <uxtheme.h>
#include <vssym32.h>

#include "win32/dpi.h"

namespace tubepi::win32 {

namespace {

// Paints a push button in layers: the face, the glyph, the caption and last the focus rectangle.
// DrawGlyphButton reads the pressed and focused states from the item once and hands them to
// DrawFace, which uses the visual style if a theme opens and classic GDI drawing otherwise. The
// font is selected before the caption is measured and stays until it is drawn, so that the
// centring matches the text shown.
constexpr int kGlyphSize = 16;
constexpr int kGlyphGap = 4;

void DrawFace(const DRAWITEMSTRUCT& item, bool pressed, bool focused) {
    RECT face = item.rcItem;
    if (HTHEME theme = OpenThemeData(item.hwndItem, L"BUTTON")) {
        const int state = pressed ? PBS_PRESSED : focused ? PBS_DEFAULTED : PBS_NORMAL;
        // A themed face can be partly transparent, as at rounded corners, so the parent's
        // background goes beneath it first.
        DrawThemeParentBackground(item.hwndItem, item.hDC, &face);
        DrawThemeBackground(theme, item.hDC, BP_PUSHBUTTON, state, &face, nullptr);
        CloseThemeData(theme);
        return;
    }
    // The classic default button: a dark frame around the raised face, flat when pressed.
    if (focused) {
        FrameRect(item.hDC, &face, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&face, -1, -1);
    }
    if (pressed && focused) {
        FillRect(item.hDC, &face, GetSysColorBrush(COLOR_BTNFACE));
        FrameRect(item.hDC, &face, GetSysColorBrush(COLOR_BTNSHADOW));
    } else {
        DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    }
}

// The first image of the strip; the colour of its lower-left pixel is transparent.
void DrawGlyph(HDC context, const LoadedPicture& strip, POINT at, UINT dpi) {
    if (!strip.IsLoaded()) return;
    HDC source = CreateCompatibleDC(context);
    HGDIOBJ previous = SelectObject(source, strip.Bitmap());
    // The side of one image in the bitmap: 32 pixels at density 2. The blit scales it to the size
    // for the dpi.
    const int sourceSize = kGlyphSize * strip.Density();
    const COLORREF transparent = GetPixel(source, 0, strip.Pixels().cy - 1);
    const int size = Scaled(kGlyphSize, dpi);
    TransparentBlt(context, at.x, at.y, size, size, source, 0, 0, sourceSize, sourceSize, transparent);
    SelectObject(source, previous);
    DeleteDC(source);
}

}  // namespace

void DrawGlyphButton(const DRAWITEMSTRUCT& item, const LoadedPicture& glyphStrip,
                     std::wstring_view caption, HFONT font, COLORREF textColour, UINT dpi) {
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    const bool focused = (item.itemState & ODS_FOCUS) != 0;
    DrawFace(item, pressed, focused);

    HGDIOBJ previousFont = SelectObject(item.hDC, font);
    SIZE text{};
    GetTextExtentPoint32W(item.hDC, caption.data(), static_cast<int>(caption.size()), &text);
    const int glyph = Scaled(kGlyphSize, dpi);
    const int gap = Scaled(kGlyphGap, dpi);
    const RECT& box = item.rcItem;
    const int shift = pressed ? 1 : 0;
    // Half of the spare width goes to the left: in a 100 px box at 96 dpi with a 40 px caption,
    // (100 - 16 - 4 - 40) / 2 = 20, so the glyph starts at 20 and the text at 40. A pressed button
    // moves both one pixel right and down.
    const int left = box.left + (box.right - box.left - glyph - gap - text.cx) / 2 + shift;
    const int height = box.bottom - box.top;

    DrawGlyph(item.hDC, glyphStrip, {left, box.top + (height - glyph) / 2 + shift}, dpi);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, textColour);
    TextOutW(item.hDC, left + glyph + gap, box.top + (height - text.cy) / 2 + shift, caption.data(),
             static_cast<int>(caption.size()));
    SelectObject(item.hDC, previousFont);

    if (focused && (item.itemState & ODS_NOFOCUSRECT) == 0) {
        RECT focus = box;
        InflateRect(&focus, -Scaled(4, dpi), -Scaled(4, dpi));
        DrawFocusRect(item.hDC, &focus);
    }
}

}  // namespace tubepi::win32
