// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/application_title.h"

#include <windows.h>

#include "win32/wide_text.h"
#include "window/box_texts.h"

namespace tubepi::win32 {

namespace {

// The path may be longer than MAX_PATH; the buffer grows until the whole of it fits.
std::wstring ModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

std::wstring ExecutableTitle() { return Widen(ApplicationTitle(Narrow(ModulePath()))); }

}  // namespace tubepi::win32
