// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Screen readers name a standard control after the static text made just before it, unless the
// control's window is annotated with a name of its own. Each control of a table is given the
// name the table says, through the one path below.

#include <memory>
#include <string_view>
#include <vector>

#include <windows.h>

#include "win32/control_creation.h"

namespace tubepi::win32 {

// Where the names go: the system's annotation service in the program, a stand-in in tests.
class NameAnnotator {
public:
    virtual ~NameAnnotator() = default;
    virtual void Name(HWND control, std::wstring_view name) = 0;
    virtual void Forget(HWND control) = 0;
};

// Windows' dynamic annotation (oleacc's IAccPropServices), with COM started on this thread for
// as long as it lives. Where the service cannot be had, the names go nowhere.
std::unique_ptr<NameAnnotator> SystemNameAnnotator();

// Each control with an accessible name gets it, in the controls' language; labels and frames
// have none.
void NameControls(NameAnnotator& annotator, const std::vector<ControlWindow>& controls, i18n::Language language);
// Drops the names again; called while the controls' windows still exist.
void ForgetNames(NameAnnotator& annotator, const std::vector<ControlWindow>& controls, i18n::Language language);

}  // namespace tubepi::win32
