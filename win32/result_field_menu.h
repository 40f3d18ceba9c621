#pragma once

#include <windows.h>

#include "i18n/language.h"

namespace tubepi::win32 {

// Gives a read-only result field a context menu of its own: first the way into the builder's
// sheet, for a band's L next the item that takes it into the coil section, then the edit
// control's standard items in Windows' own words. The two first reach the field's parent as
// WM_COMMAND kOpenSheetCommand and kLIntoCoilCommand, with the field as lParam.
void OfferResultFieldMenu(HWND field, bool offersLIntoCoil, i18n::Language language);

}  // namespace tubepi::win32
