#pragma once

#include <string_view>

namespace tubepi::win32 {

// The decimal separator that a regional setting gives: its one character, or a period when the
// setting is empty, longer than one character or beyond ASCII.
char SeparatorOfSetting(std::wstring_view setting);

// Reads the user's regional decimal separator and hands it to the core.
void ReadRegionalDecimalSeparator();

}  // namespace tubepi::win32
