// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "win32/control_creation.h"

namespace tubepi::win32 {

// One tool tip window for the form, with a tool for every control that has a hint.
void AddToolTips(HWND form, const std::vector<ControlWindow>& controls);

}  // namespace tubepi::win32
