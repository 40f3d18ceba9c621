// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

namespace tubepi {

// The decimal separator that a locale's numbers use, by i18n's rule for a setting
// (SeparatorOfSetting).
char DecimalSeparatorOf(const QLocale& locale);

// Reads the user's numeric locale (LC_ALL, LC_NUMERIC, LANG) and makes its separator the one
// in force for parsing and formatting.
void ReadRegionalDecimalSeparator();

}  // namespace tubepi
