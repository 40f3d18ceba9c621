// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The decimal separator of the user's numeric locale, for texts people read.

#include <string_view>

namespace tubepi::i18n {

// A setting of one ASCII character other than a digit, or else '.'.
char SeparatorOfSetting(std::string_view setting);

// On Windows the user's regional setting; elsewhere the numeric locale that LC_ALL, LC_NUMERIC
// or LANG names. Only reads it: the C library's locale is left as it was.
char UserDecimalSeparator();

}  // namespace tubepi::i18n
