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

// The same, with the given decimal separator: a figure as the user gave it. This and the
// texts below write a dash for a value that is not finite.
std::string RoundTripText(double value, char separator);

// kShownDigits significant digits in fixed notation, trailing zeros dropped; whole numbers of
// more digits are written whole (12346, not 12350). Below 1e-4 scientific, as 1.5e-5.
std::string ShownText(double value, char separator);

// As ShownText, but never below the value: for a bound that must be exceeded.
std::string ShownTextRoundedUp(double value, char separator);

}  // namespace tubepi::sheet
