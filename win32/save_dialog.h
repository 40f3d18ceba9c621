// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <windows.h>

#include "window/sheet_view.h"

namespace tubepi::win32 {

// The file a sheet is saved to, as UTF-8; nullopt when the user cancels.
using SaveDialog = std::function<std::optional<std::string>(HWND owner, std::string_view proposedName, SaveKind kind)>;

// The common Save As dialog, opened on the proposed name, asking before it replaces a file.
std::optional<std::string> AskSaveFileName(HWND owner, std::string_view proposedName, SaveKind kind);

}  // namespace tubepi::win32
