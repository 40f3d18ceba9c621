// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "i18n/language.h"

namespace tubepi::sheet {

// How a sheet for people is written: its language and decimal separator.
struct WriterStyle {
    i18n::Language language = i18n::Language::Russian;
    char separator = ',';
};

}  // namespace tubepi::sheet
