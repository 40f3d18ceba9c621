// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/fonts_and_colours.h"

#include "win32/dpi.h"

namespace tubepi::win32 {

FontSet::~FontSet() {
    for (const auto& [style, font] : fonts_) DeleteObject(font);
}

HFONT FontSet::Font(FontStyle style) {
    for (const auto& [made, font] : fonts_) {
        if (made == style) return font;
    }
    // A negative height asks for the character height; the Cyrillic character set makes the
    // font mapper pick a face that has the letters when this one does not.
    HFONT font = CreateFontW(-Scaled(style.pixelSize, dpi_), 0, 0, 0,
                             style.bold ? FW_BOLD : FW_NORMAL, style.italic ? TRUE : FALSE, FALSE,
                             FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, L"MS Sans Serif");
    fonts_.emplace_back(style, font);
    return font;
}

COLORREF TextColour(const Control& control) {
    if (!control.colour) return GetSysColor(COLOR_WINDOWTEXT);
    return RGB(control.colour->red, control.colour->green, control.colour->blue);
}

HBRUSH PaintColours(HDC context, const Control& control) {
    int background = COLOR_BTNFACE;
    if (control.kind == ControlKind::ReadOnlyField) background = COLOR_INFOBK;
    if (control.kind == ControlKind::EditField) background = COLOR_WINDOW;
    SetTextColor(context, TextColour(control));
    SetBkColor(context, GetSysColor(background));
    SetBkMode(context, OPAQUE);
    return GetSysColorBrush(background);
}

}  // namespace tubepi::win32
