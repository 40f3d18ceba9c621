// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include <windows.h>

namespace tubepi::win32 {

// Both boxes are modal to `owner`, captioned with the application's title, and their text is
// shortened to what fits on the owner's screen.
void ShowNoticeBox(HWND owner, std::string_view text);
void ShowErrorBox(HWND owner, std::string_view text);
// Shown whole: for sentences that the box wraps at their blanks, which name something the user
// must find, such as a file.
void ShowWholeErrorBox(HWND owner, std::string_view text);

}  // namespace tubepi::win32
