// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/regional_separator.h"

#include "core/numeric_fields.h"
#include "i18n/decimal_separator.h"

namespace tubepi::win32 {

// Connects the i18n lookup to the core's setter and holds no state itself.
void ReadRegionalDecimalSeparator() { SetDecimalSeparator(i18n::UserDecimalSeparator()); }

}  // namespace tubepi::win32
