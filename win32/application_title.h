// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tubepi::win32 {

// The title made from this executable's file name; it captions every message box.
std::wstring ExecutableTitle();

}  // namespace tubepi::win32
