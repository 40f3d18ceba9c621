#pragma once

#include <QLocale>

namespace tubepi {

// The decimal separator that a locale's numbers use, as the single character the calculations
// understand; '.' when the locale's separator is not one plain ASCII character.
char DecimalSeparatorOf(const QLocale& locale);

// Reads the user's numeric locale (LC_ALL, LC_NUMERIC, LANG) and makes its separator the one
// in force for parsing and formatting.
void ReadRegionalDecimalSeparator();

}  // namespace tubepi
