// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <windows.h>

#include "window/form_events.h"

namespace tubepi::win32 {

// Commands of the main window beyond its buttons' clicks, from its menus and its shortcut: one
// for each action of the event table. Below the controls' ids' range's end and the system
// commands' 0xF000, multiples of 16 as a system menu's items must be.
inline constexpr WORD kFirstActionCommand = 0x0E00;

constexpr WORD CommandOf(FormAction action) {
    return static_cast<WORD>(kFirstActionCommand + 16 * (1 + static_cast<int>(action)));
}

inline constexpr WORD kOpenSheetCommand = CommandOf(FormAction::OpenSheet);
inline constexpr WORD kLIntoCoilCommand = CommandOf(FormAction::LIntoCoil);

// None for a command that is no action's.
constexpr std::optional<FormAction> ActionOfCommand(WORD command) {
    const int step = command - kFirstActionCommand;
    if (step < 16 || step % 16 != 0 || step / 16 - 1 > static_cast<int>(FormAction::OpenSheet)) return std::nullopt;
    return static_cast<FormAction>(step / 16 - 1);
}

}  // namespace tubepi::win32
