// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include "window/control_table.h"

namespace tubepi::win32 {

// A picture of the table loaded from the resources at the density that suits a dpi: the
// double-size bitmap from one and a half times the design dpi on.
class LoadedPicture {
public:
    LoadedPicture(Picture picture, UINT dpi);
    ~LoadedPicture();
    LoadedPicture(const LoadedPicture&) = delete;
    LoadedPicture& operator=(const LoadedPicture&) = delete;

    bool IsLoaded() const { return bitmap_ != nullptr; }
    HBITMAP Bitmap() const { return bitmap_; }
    // Bitmap pixels per design pixel.
    int Density() const { return density_; }
    SIZE Pixels() const { return pixels_; }

private:
    HBITMAP bitmap_ = nullptr;
    int density_ = 1;
    SIZE pixels_{};
};

// Draws the picture at its natural size, scaled to the dpi, with its top-left corner at `at`.
void DrawPicture(HDC context, const LoadedPicture& picture, POINT at, UINT dpi);

}  // namespace tubepi::win32
