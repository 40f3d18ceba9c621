// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/pictures.h"

#include "win32/dpi.h"
#include "win32/resources/resource_ids.h"

namespace tubepi::win32 {

namespace {

// Chooses a bitmap resource by dpi, holds it for the lifetime of a LoadedPicture and stretches it
// onto a device context. The density recorded at loading is what drawing later divides by to get
// back to design pixels.
int ResourceId(Picture picture, int density) {
    const bool dense = density == 2;
    switch (picture) {
        case Picture::Calculator:
            return dense ? IDB_CALCULATOR_2X : IDB_CALCULATOR;
        case Picture::Eraser:
            return dense ? IDB_ERASER_2X : IDB_ERASER;
        case Picture::Door:
            return dense ? IDB_DOOR_2X : IDB_DOOR;
        case Picture::Schematic:
            return dense ? IDB_SCHEMATIC_2X : IDB_SCHEMATIC;
        case Picture::None:
            break;
    }
    return 0;
}

HBITMAP LoadBitmapResource(int id) {
    if (id == 0) return nullptr;
    return static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id),
                                           IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

}  // namespace

LoadedPicture::LoadedPicture(Picture picture, UINT dpi) {
    // One and a half times in whole numbers: were the design dpi 96, 144 would give 288 >= 288 and
    // pass, 143 only 286.
    if (dpi * 2 >= kDesignDpi * 3) {
        bitmap_ = LoadBitmapResource(ResourceId(picture, 2));
        density_ = 2;
    }
    // Also reached when the double-size bitmap failed to load, so the density has to go back to 1.
    if (bitmap_ == nullptr) {
        bitmap_ = LoadBitmapResource(ResourceId(picture, 1));
        density_ = 1;
    }
    BITMAP info{};
    if (bitmap_ != nullptr && GetObjectW(bitmap_, sizeof info, &info) != 0) {
        pixels_ = {info.bmWidth, info.bmHeight};
    }
}

LoadedPicture::~LoadedPicture() {
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
}

void DrawPicture(HDC context, const LoadedPicture& picture, POINT at, UINT dpi) {
    if (!picture.IsLoaded()) return;
    HDC source = CreateCompatibleDC(context);
    HGDIOBJ previous = SelectObject(source, picture.Bitmap());
    const SIZE pixels = picture.Pixels();
    const int width = Scaled(pixels.cx / picture.Density(), dpi);
    const int height = Scaled(pixels.cy / picture.Density(), dpi);
    SetStretchBltMode(context, HALFTONE);
    // HALFTONE needs the brush origin set again after the mode, or brushes come out misaligned.
    SetBrushOrgEx(context, 0, 0, nullptr);
    StretchBlt(context, at.x, at.y, width, height, source, 0, 0, pixels.cx, pixels.cy, SRCCOPY);
    // A bitmap still selected into a context cannot be deleted, and LoadedPicture deletes this one
    // later.
    SelectObject(source, previous);
    DeleteDC(source);
}

}  // namespace tubepi::win32
