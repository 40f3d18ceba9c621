#pragma once

// The window's texts are UTF-8; Win32 speaks UTF-16. Each text is converted once, at the border.

#include <string>
#include <string_view>

#include <windows.h>

namespace tubepi::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// A window's text, such as a field's.
std::string WindowText(HWND window);

}  // namespace tubepi::win32
