// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/decimal_separator.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <clocale>
#include <string>
#endif

namespace tubepi::i18n {

// Gives the decimal separator of the user's locale, passing the system's answer through a filter
// that turns an empty or longer setting, a digit, a blank or a non-ASCII character into '.'.
char SeparatorOfSetting(std::string_view setting) {
    if (setting.size() != 1) return '.';
    const auto c = static_cast<unsigned char>(setting.front());
    return c > 0x20 && c < 0x7F && (c < '0' || c > '9') ? static_cast<char>(c) : '.';
}

char UserDecimalSeparator() {
#ifdef _WIN32
    // The setting holds at most three characters and the terminating null.
    wchar_t setting[4] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, setting, 4);
    // The length counts the terminating null, so 2 means one character; 0 is a failed call.
    if (length != 2 || setting[0] > 0x7F) return '.';
    const char narrow = static_cast<char>(setting[0]);
    return SeparatorOfSetting(std::string_view(&narrow, 1));
#else
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the string that current points to.
    const std::string previous = current != nullptr ? current : "C";
    char separator = '.';
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        separator = SeparatorOfSetting(std::localeconv()->decimal_point);
    }
    std::setlocale(LC_NUMERIC, previous.c_str());
    return separator;
#endif
}

}  // namespace tubepi::i18n
