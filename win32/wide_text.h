// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's texts are UTF-8; Win32 speaks UTF-16. Each text is converted once, at the border.

#include <string>

#include <windows.h>

#include "platform/wide_text.h"

namespace tubepi::win32 {

using platform::Narrow;
using platform::Widen;

// A window's text, such as a field's.
std::string WindowText(HWND window);

}  // namespace tubepi::win32
