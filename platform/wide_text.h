// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Windows speaks UTF-16, everything else in tubepi UTF-8: each text is converted once, where it
// crosses to or from the system.

#ifdef _WIN32

#include <string>
#include <string_view>

namespace tubepi::platform {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace tubepi::platform

#endif
