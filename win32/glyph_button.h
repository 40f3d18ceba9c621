// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include <windows.h>

#include "win32/pictures.h"

namespace tubepi::win32 {

// An owner-drawn push button: the first image of its glyph strip, a 4 px gap and the caption,
// trailing blanks included, centred as one block and each centred vertically. The focused
// button has the default look.
void DrawGlyphButton(const DRAWITEMSTRUCT& item, const LoadedPicture& glyphStrip,
                     std::wstring_view caption, HFONT font, COLORREF textColour, UINT dpi);

}  // namespace tubepi::win32
