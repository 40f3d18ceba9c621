// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Numbers as the sheet writes them, through <charconv> alone: never "inf" or "nan", whatever
// the C library's locale.

#include <string>

namespace tubepi::sheet {

// The significant digits of a figure meant for people (text and HTML).
inline constexpr int kShownDigits = 4;

// The shortest text that reads back as the same double, with a period (JSON, CSV). The value
// must be finite.
std::string RoundTripText(double value);

// Every figure for people below is written in one form: fixed notation from 1e-4 up to 1e6
// (not included), and outside that range a mantissa and a power of ten written "e7" or "e-5",
// never "e+07" or "e-05"; a dash for a value that is not finite.

// The figure as the user gave it: the shortest digits that read back as the same double, with
// the given decimal separator.
std::string RoundTripText(double value, char separator);

// kShownDigits significant digits, trailing zeros after the point dropped: 0.0001235, 33.2,
// 14110 (a whole number of more digits ends in zeros), 4.084e7, 1.5e-5.
std::string ShownText(double value, char separator);

// As ShownText, but never below the value: for a positive bound that must be exceeded.
std::string ShownTextRoundedUp(double value, char separator);

// As ShownText, but never above the value: for a positive bound to stay below.
std::string ShownTextRoundedDown(double value, char separator);

}  // namespace tubepi::sheet
