#include "win32/regional_separator.h"

#include <windows.h>

#include "core/numeric_fields.h"

namespace tubepi::win32 {

char SeparatorOfSetting(std::wstring_view setting) {
    if (setting.size() != 1 || setting.front() > 0x7F) return '.';
    return static_cast<char>(setting.front());
}

void ReadRegionalDecimalSeparator() {
    // The setting holds at most three characters and the terminating null.
    wchar_t setting[4] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, setting, 4);
    SetDecimalSeparator(SeparatorOfSetting(length > 0 ? std::wstring_view(setting, length - 1)
                                                      : std::wstring_view()));
}

}  // namespace tubepi::win32
