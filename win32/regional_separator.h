// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tubepi::win32 {

// Reads the user's regional decimal separator (i18n::UserDecimalSeparator) and hands it to the
// core.
void ReadRegionalDecimalSeparator();

}  // namespace tubepi::win32
