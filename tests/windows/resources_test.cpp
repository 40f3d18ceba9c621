// SPDX-License-Identifier: GPL-3.0-or-later
// The resources linked into this test are those of tubepi.exe: they are checked as Windows
// itself loads them from the running program.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <cwctype>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "resource_ids.h"

namespace {

// One expected bitmap. The name only labels a failure; width and height are in pixels and cover
// the whole strip, so a 32 x 16 entry is two images side by side. An empty transparent skips the
// pixel check, while black would still be checked, since the optional is tested and not its value.
struct Picture {
    const char* name;
    int id;
    int width;
    int height;
    std::optional<COLORREF> transparent;  // the lower-left pixel's colour, left out by the buttons
};

constexpr COLORREF kOlive = RGB(0x80, 0x80, 0x00);
constexpr COLORREF kPurple = RGB(0x80, 0x00, 0x80);
constexpr std::nullopt_t kNone = std::nullopt;

// Button pictures are strips of two 16 x 16 images; the schematic is 231 x 147.
const Picture kPictures[] = {
    {"calculator", IDB_CALCULATOR, 32, 16, kOlive},
    {"eraser", IDB_ERASER, 32, 16, kPurple},
    {"door", IDB_DOOR, 32, 16, kOlive},
    {"schematic", IDB_SCHEMATIC, 231, 147, kNone},
    {"calculator 2x", IDB_CALCULATOR_2X, 64, 32, kOlive},
    {"eraser 2x", IDB_ERASER_2X, 64, 32, kPurple},
    {"door 2x", IDB_DOOR_2X, 64, 32, kOlive},
    {"schematic 2x", IDB_SCHEMATIC_2X, 462, 294, kNone},
};

TEST(WindowsResources, BitmapsAre24BitWithTheirSizesAndTransparentColour) {
    for (const Picture& picture : kPictures) {
        SCOPED_TRACE(picture.name);
        // Zero width and height without LR_DEFAULTSIZE keep the resource's own size.
        // LR_CREATEDIBSECTION keeps its own colour depth too; without it the bitmap would be
        // converted to the display's format and the 24-bit check would say nothing about the
        // resource.
        HANDLE handle = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(picture.id), IMAGE_BITMAP,
                                   0, 0, LR_CREATEDIBSECTION);
        ASSERT_NE(handle, nullptr);
        DIBSECTION dib{};
        // GetObjectW fills a whole DIBSECTION only for a DIB section; for another bitmap it
        // returns the smaller size of a BITMAP. Equality thus guarantees that bmBits and dsBmih
        // below are filled in.
        ASSERT_EQ(GetObjectW(handle, sizeof dib, &dib), static_cast<int>(sizeof dib));
        EXPECT_EQ(dib.dsBm.bmBitsPixel, 24);
        EXPECT_EQ(dib.dsBm.bmWidth, picture.width);
        EXPECT_EQ(dib.dsBm.bmHeight, picture.height);
        if (picture.transparent) {
            // A bottom-up DIB starts with its lowest row; a pixel is stored blue, green, red.
            ASSERT_GT(dib.dsBmih.biHeight, 0);
            // Olive is stored as the bytes 00 80 80 and purple as 80 00 80, so indices 2, 1, 0
            // give RGB its red, green, blue order.
            const auto* lowerLeft = static_cast<const std::uint8_t*>(dib.dsBm.bmBits);
            EXPECT_EQ(RGB(lowerLeft[2], lowerLeft[1], lowerLeft[0]), *picture.transparent);
        }
        DeleteObject(handle);
    }
}

TEST(WindowsResources, IconHoldsThe16_32And48PixelImages) {
    HMODULE module = GetModuleHandleW(nullptr);
    // The group resource is only the directory of the icon; the images are resources of their own.
    // Its memory belongs to the loaded module and needs no release.
    HRSRC group = FindResourceW(module, MAKEINTRESOURCEW(IDI_TUBEPI), RT_GROUP_ICON);
    ASSERT_NE(group, nullptr);
    const auto* directory = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, group)));
    ASSERT_NE(directory, nullptr);
    // GRPICONDIR: reserved, type and count as WORDs, then 14-byte entries starting with width and
    // height in a byte each.
    std::uint16_t count = 0;
    std::memcpy(&count, directory + 4, sizeof count);
    std::set<int> sizes;
    for (int i = 0; i < count; ++i) {
        // Entries start after the 6-byte header, so the third is at 6 + 14 * 2 = 34. Images of one
        // size in several colour depths collapse in the set; a 256-pixel image has 0 in its byte
        // and would make the comparison fail.
        const std::uint8_t* entry = directory + 6 + 14 * i;
        EXPECT_EQ(entry[0], entry[1]) << "a square icon";
        sizes.insert(entry[0]);
    }
    EXPECT_EQ(sizes, (std::set<int>{16, 32, 48}));

    for (int size : {16, 32, 48}) {
        // LoadImageW scales the nearest image when the exact size is absent, so this shows only
        // that the images load; the directory check above shows which sizes exist.
        HANDLE icon = LoadImageW(module, MAKEINTRESOURCEW(IDI_TUBEPI), IMAGE_ICON, size, size, 0);
        EXPECT_NE(icon, nullptr) << size;
        DestroyIcon(static_cast<HICON>(icon));
    }
}

// Looks a string up in the 040904B0 table of a version block. The value points into the block and
// is copied on return; a missing or empty entry gives an empty string, which fails the comparisons
// of the caller.
std::wstring VersionString(const std::vector<BYTE>& block, const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0) return L"";
    return static_cast<const wchar_t*>(value);
}

TEST(WindowsResources, VersionNamesTheProductItsVersionAndLicence) {
    wchar_t file[MAX_PATH];
    ASSERT_GT(GetModuleFileNameW(nullptr, file, MAX_PATH), 0u);
    const DWORD size = GetFileVersionInfoSizeW(file, nullptr);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(file, 0, size, block.data()));

    // Points into block, which has to stay alive and unresized while the fields are read.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // Each DWORD packs two numbers: 1.2.3 has 0x00010002 in MS and 0x00030000 in LS. The low word
    // of LS is only compared between file and product version.
    EXPECT_EQ(HIWORD(fixed->dwProductVersionMS), TUBEPI_EXPECTED_MAJOR);
    EXPECT_EQ(LOWORD(fixed->dwProductVersionMS), TUBEPI_EXPECTED_MINOR);
    EXPECT_EQ(HIWORD(fixed->dwProductVersionLS), TUBEPI_EXPECTED_PATCH);
    EXPECT_EQ(fixed->dwFileVersionMS, fixed->dwProductVersionMS);
    EXPECT_EQ(fixed->dwFileVersionLS, fixed->dwProductVersionLS);

    EXPECT_EQ(VersionString(block, L"ProductName"), L"tubepi");
    EXPECT_EQ(VersionString(block, L"ProductVersion"), TUBEPI_EXPECTED_VERSION);
    EXPECT_EQ(VersionString(block, L"OriginalFilename"), L"tubepi.exe");
    EXPECT_NE(VersionString(block, L"Comments").find(L"GPL-3.0-or-later"), std::wstring::npos);
}

// The manifest takes effect only as resource 1 of the executable: comctl32.dll then comes from
// the side-by-side assembly of Common Controls 6 instead of the system folder's version 5.
TEST(WindowsResources, ManifestBringsCommonControls6) {
    ACTCTX_SECTION_KEYED_DATA redirection{};
    // The lookup fails unless the structure's size is filled in first.
    redirection.cbSize = sizeof redirection;
    EXPECT_TRUE(FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION,
                                         L"comctl32.dll", &redirection));

    HMODULE comctl = LoadLibraryW(L"comctl32.dll");
    ASSERT_NE(comctl, nullptr);
    wchar_t path[MAX_PATH];
    ASSERT_GT(GetModuleFileNameW(comctl, path, MAX_PATH), 0u);
    std::wstring loaded(path);
    // The case of the path can vary, so it is lowered before the search. The fragment ends after
    // "6." to accept whichever 6.x build Windows has installed.
    for (wchar_t& c : loaded) c = towlower(c);
    EXPECT_NE(loaded.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6."), std::wstring::npos)
        << "loaded " << std::string(loaded.begin(), loaded.end());
}

// Nothing here sets the awareness, so the thread reports the default of its process. Both versions
// of per-monitor awareness map to the value expected.
TEST(WindowsResources, ManifestMakesTheProcessPerMonitorDpiAware) {
    const DPI_AWARENESS_CONTEXT context = GetThreadDpiAwarenessContext();
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(context), DPI_AWARENESS_PER_MONITOR_AWARE);
}

}  // namespace
