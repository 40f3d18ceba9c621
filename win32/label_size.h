// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include <windows.h>

namespace tubepi::win32 {

// The size a label needs to show its text on one line in the font: as wide as the text's advance
// or its ink, whichever reaches further. Wine places a font's glyphs up to a few pixels off from
// the advances it reports, so only drawing the text shows where its ink ends.
SIZE LabelSize(HWND label, HFONT font, std::wstring_view text);

}  // namespace tubepi::win32
