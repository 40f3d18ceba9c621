// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/number_text.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>
#include <system_error>

namespace tubepi::sheet {

namespace {

// Stands where a figure is not finite, which the model never gives: never "inf" or "nan".
constexpr const char* kNoFigure = "—";

// The number is always formed with a period first, so this must come last: the steps before it
// search for '.'.
std::string WithSeparator(std::string text, char separator) {
    for (char& c : text) {
        if (c == '.') c = separator;
    }
    return text;
}

std::string DropTrailingZeros(std::string text) {
    // Without a point the zeros are part of the number: "100" must not become "1".
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    // The loop stops at the point at the latest: "33.00" has become "33." here, and ends as "33".
    if (text.back() == '.') text.pop_back();
    return text;
}

// Fixed notation from 1e-4 up to 1e6 (not included), a power of ten outside.
bool IsFixedAt(int exponent) { return exponent >= -4 && exponent < 6; }

// The decimal exponent of scientific text such as "-1.5e-05".
int ExponentOf(std::string_view scientific) {
    std::string_view power = scientific.substr(scientific.find('e') + 1);
    // std::from_chars accepts a minus sign but no plus.
    if (power.front() == '+') power.remove_prefix(1);
    int exponent = 0;
    std::from_chars(power.data(), power.data() + power.size(), exponent);
    return exponent;
}

// "e+06" and "e-05" written "e6" and "e-5".
std::string TidyExponent(std::string_view text) {
    const std::size_t e = text.find('e');
    // Fixed text has no exponent and passes unchanged, so the caller need not know which notation
    // it holds.
    if (e == std::string_view::npos) return std::string(text);
    return std::string(text.substr(0, e)) + "e" + std::to_string(ExponentOf(text));
}

// A figure rounded to kShownDigits significant digits: ±d.ddd × 10^exponent.
struct Rounded {
    bool negative;
    std::string digits;  // kShownDigits of them
    int exponent;
};

// One digit before the point and kShownDigits - 1 after it: 12345.6 is written "1.235e+04", which
// gives the digits "1235" and the exponent 4. The sign is kept apart so that the digits can be
// stepped as text.
Rounded RoundedOf(double value) {
    char buffer[32];
    const auto written =
        std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific, kShownDigits - 1);
    std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    Rounded rounded{text.front() == '-', {}, 0};
    if (rounded.negative) text.remove_prefix(1);
    const std::size_t e = text.find('e');
    for (const char c : text.substr(0, e)) {
        if (c != '.') rounded.digits += c;
    }
    rounded.exponent = ExponentOf(text);
    return rounded;
}

// One unit more in the last digit: 9.999e3 becomes 1.000e4.
Rounded OneUnitUp(Rounded rounded) {
    std::size_t i = rounded.digits.size();
    while (i-- > 0 && rounded.digits[i] == '9') rounded.digits[i] = '0';
    // The loop leaves i at the last digit that was not 9. When all were 9, i has wrapped round to
    // the largest std::size_t and the test fails.
    if (i < rounded.digits.size()) {
        ++rounded.digits[i];
    } else {
        // All digits are now 0: the carry becomes a leading 1 and the count of digits stays the
        // same.
        rounded.digits = "1" + rounded.digits.substr(1);
        ++rounded.exponent;
    }
    return rounded;
}

// One unit less in the last digit: 1.000e4 becomes 9.999e3.
Rounded OneUnitDown(Rounded rounded) {
    std::size_t i = rounded.digits.size();
    while (i-- > 0 && rounded.digits[i] == '0') rounded.digits[i] = '9';
    // Relies on a digit other than 0, which holds for a nonzero value because its first digit is
    // at least 1; otherwise i would have wrapped.
    --rounded.digits[i];
    // The first digit falls to 0 only from 1000, which is now "0999". Dropping that 0 and adding a
    // 9 keeps four digits, one exponent lower.
    if (rounded.digits.front() == '0') {
        rounded.digits = rounded.digits.substr(1) + "9";
        --rounded.exponent;
    }
    return rounded;
}

// Reads the digits as a whole number with the exponent shifted to suit, 1.235e4 as "1235e1".
// Parsing the text gives the double nearest to the figure shown, which is what the directed
// roundings must compare with the value.
double ValueOf(const Rounded& rounded) {
    const std::string text = (rounded.negative ? "-" : "") + rounded.digits + "e" +
                             std::to_string(rounded.exponent - static_cast<int>(rounded.digits.size()) + 1);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The rounded figure in the sheet's one form: 0.0001235, 33.2, 14110; 4.084e7, 1.5e-5.
std::string Written(const Rounded& rounded) {
    const std::string& d = rounded.digits;
    const int e = rounded.exponent;
    std::string text;
    if (!IsFixedAt(e)) {
        text = DropTrailingZeros(d.substr(0, 1) + "." + d.substr(1)) + "e" + std::to_string(e);
    } else if (e < 0) {
        // An exponent of -4 puts three zeros after the point: "0.000" and "1235".
        text = DropTrailingZeros("0." + std::string(static_cast<std::size_t>(-e - 1), '0') + d);
    } else if (e + 1 >= static_cast<int>(d.size())) {
        // No digit falls after the point: 1411 with exponent 4 gets one zero, 14110. These zeros
        // hold places, so none is dropped.
        text = d + std::string(static_cast<std::size_t>(e + 1) - d.size(), '0');
    } else {
        // The digits 3320 with exponent 1 split after two: "33.20", then "33.2".
        const auto point = static_cast<std::size_t>(e + 1);
        text = DropTrailingZeros(d.substr(0, point) + "." + d.substr(point));
    }
    return (rounded.negative ? "-" : "") + text;
}

}  // namespace

std::string RoundTripText(double value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, std::end(buffer), value);
    return std::string(buffer, written.ptr);
}

std::string RoundTripText(double value, char separator) {
    if (!std::isfinite(value)) return kNoFigure;
    char buffer[32];
    // Written in scientific form first, because the exponent of the shortest digits decides the
    // notation.
    auto written = std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific);
    // Captures by reference, so it also sees the text after the buffer is rewritten below.
    const auto text = [&] { return std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer)); };
    if (value == 0 || IsFixedAt(ExponentOf(text()))) {
        // Within this range of exponents even 17 digits with sign, point and leading zeros fit the
        // buffer.
        written = std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed);
    }
    return WithSeparator(TidyExponent(text()), separator);
}

std::string ShownText(double value, char separator) {
    if (!std::isfinite(value)) return kNoFigure;
    // Also catches negative zero, which would otherwise come out as "-0".
    if (value == 0) return "0";
    return WithSeparator(Written(RoundedOf(value)), separator);
}

std::string ShownTextRoundedUp(double value, char separator) {
    if (!std::isfinite(value)) return kNoFigure;
    if (value == 0) return "0";
    Rounded rounded = RoundedOf(value);
    // Steps only when rounding fell below the value: 12344 rounds to 12340 and becomes 12350,
    // while 12346 already rounds to 12350 and stays. The step enlarges the magnitude, hence the
    // positive value asked for.
    if (ValueOf(rounded) < value) rounded = OneUnitUp(rounded);
    return WithSeparator(Written(rounded), separator);
}

std::string ShownTextRoundedDown(double value, char separator) {
    if (!std::isfinite(value)) return kNoFigure;
    if (value == 0) return "0";
    Rounded rounded = RoundedOf(value);
    // The mirror case: 12346 rounds to 12350 and is taken back to 12340, while 12344 stays at
    // 12340.
    if (ValueOf(rounded) > value) rounded = OneUnitDown(rounded);
    return WithSeparator(Written(rounded), separator);
}

}  // namespace tubepi::sheet
