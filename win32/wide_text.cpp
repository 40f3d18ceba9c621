// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/wide_text.h"

namespace tubepi::win32 {

std::string WindowText(HWND window) {
    // One more for the terminating null, which the resize to the copied count then drops, along
    // with any excess.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

}  // namespace tubepi::win32
