// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/regional_separator.h"

#include "core/numeric_fields.h"
#include "i18n/decimal_separator.h"

namespace tubepi {

// The locale gives its decimal point as a string, so it is passed on as UTF-8 and may exceed one
// byte.
char DecimalSeparatorOf(const QLocale& locale) { return i18n::SeparatorOfSetting(locale.decimalPoint().toStdString()); }

void ReadRegionalDecimalSeparator() { SetDecimalSeparator(DecimalSeparatorOf(QLocale::system())); }

}  // namespace tubepi
