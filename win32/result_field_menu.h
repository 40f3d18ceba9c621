// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include <windows.h>

#include "i18n/language.h"
#include "window/form_events.h"

namespace tubepi::win32 {

// Gives a read-only result field a context menu of its own: first the window's items given,
// then the edit control's standard items in Windows' own words. The window's items reach the
// field's parent as WM_COMMAND with their action's command, the field as lParam. The items
// stay the event table's, which outlives every window.
void OfferResultFieldMenu(HWND field, std::span<const MenuItem> items, i18n::Language language);

}  // namespace tubepi::win32
