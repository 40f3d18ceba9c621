// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/label_size.h"

#include <algorithm>
#include <cstdint>

namespace tubepi::win32 {

namespace {

// The columns, from the left, that the text's ink reaches when drawn as a static control draws
// it, at the left edge of a white bitmap of the given room.
int InkWidth(HDC reference, HFONT font, std::wstring_view text, SIZE room) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = room.cx;
    info.bmiHeader.biHeight = -room.cy;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(reference, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) return 0;
    HDC canvas = CreateCompatibleDC(reference);
    HGDIOBJ previousBitmap = SelectObject(canvas, bitmap);
    HGDIOBJ previousFont = SelectObject(canvas, font);
    RECT all{0, 0, room.cx, room.cy};
    FillRect(canvas, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(canvas, RGB(0, 0, 0));
    SetBkMode(canvas, TRANSPARENT);
    DrawTextW(canvas, text.data(), static_cast<int>(text.size()), &all,
              DT_LEFT | DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX);
    GdiFlush();

    constexpr std::uint32_t kWhite = 0xFFFFFF;
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    int width = 0;
    for (int y = 0; y < room.cy; ++y) {
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * room.cx;
        for (int x = room.cx - 1; x >= width; --x) {
            if ((row[x] & kWhite) != kWhite) {
                width = x + 1;
                break;
            }
        }
    }
    SelectObject(canvas, previousFont);
    SelectObject(canvas, previousBitmap);
    DeleteDC(canvas);
    DeleteObject(bitmap);
    return width;
}

}  // namespace

SIZE LabelSize(HWND label, HFONT font, std::wstring_view text) {
    HDC context = GetDC(label);
    HGDIOBJ previous = SelectObject(context, font);
    SIZE size{};
    GetTextExtentPoint32W(context, text.data(), static_cast<int>(text.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    SelectObject(context, previous);
    // Room for ink up to a whole character past the advance.
    const SIZE room{size.cx + metrics.tmMaxCharWidth, std::max(size.cy, metrics.tmHeight)};
    size.cx = std::max<LONG>(size.cx, InkWidth(context, font, text, room));
    ReleaseDC(label, context);
    return size;
}

}  // namespace tubepi::win32
