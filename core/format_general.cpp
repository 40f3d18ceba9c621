// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "core/numeric_fields.h"

namespace tubepi {

namespace {

constexpr int kRoundedDigits = 18;

// The magnitude as significant digits d1..dn (no trailing zeros) and the decimal exponent of d1.
// Kept in a fixed buffer: the 29 texts of a calculation should cost no allocation here.
struct Digits {
    char digit[kRoundedDigits];
    int count = 0;
    int exponent = 0;
};

// Rounds to 18 significant digits (ties to even).
Digits RoundTo18Digits(long double magnitude) {
    char buffer[64];
    // Every float is exactly a double, and to_chars on double is far faster than on long double.
    const auto asDouble = static_cast<double>(magnitude);
    const auto written =
        static_cast<long double>(asDouble) == magnitude
            ? std::to_chars(buffer, std::end(buffer), asDouble, std::chars_format::scientific,
                            kRoundedDigits - 1)
            : std::to_chars(buffer, std::end(buffer), magnitude, std::chars_format::scientific,
                            kRoundedDigits - 1);
    // buffer holds "d.ddddddddddddddddde[+-]x..."
    Digits digits;
    digits.digit[0] = buffer[0];
    std::memcpy(digits.digit + 1, buffer + 2, kRoundedDigits - 1);
    digits.count = kRoundedDigits;
    const char* exponentText = buffer + kRoundedDigits + 2;
    if (*exponentText == '+') ++exponentText;
    std::from_chars(exponentText, written.ptr, digits.exponent);
    return digits;
}

// Cut to `precision` digits; only the first dropped digit decides the rounding.
void CutTo(Digits& number, int precision) {
    if (precision < number.count) {
        const bool roundUp = number.digit[precision] >= '5';
        number.count = precision;
        if (roundUp) {
            int last = precision - 1;
            for (; last >= 0 && number.digit[last] == '9'; --last) number.digit[last] = '0';
            if (last < 0) {
                number.digit[0] = '1';
                number.count = 1;
                ++number.exponent;
            } else {
                ++number.digit[last];
            }
        }
    }
    while (number.count > 1 && number.digit[number.count - 1] == '0') --number.count;
}

// value = 0.d1d2...dn * 10^integerDigits
void WriteFixed(const Digits& number, int integerDigits, char separator, std::string& text) {
    if (integerDigits <= 0) {
        text.append(1, '0').append(1, separator).append(-integerDigits, '0');
        text.append(number.digit, number.count);
        return;
    }
    if (number.count <= integerDigits) {
        text.append(number.digit, number.count).append(integerDigits - number.count, '0');
        return;
    }
    text.append(number.digit, integerDigits).append(1, separator);
    text.append(number.digit + integerDigits, number.count - integerDigits);
}

void WriteScientific(const Digits& number, char separator, std::string& text) {
    text.append(1, number.digit[0]);
    if (number.count > 1) text.append(1, separator).append(number.digit + 1, number.count - 1);
    text.append(1, 'E');
    if (number.exponent < 0) text.append(1, '-');
    char exponent[8];
    const auto written = std::to_chars(exponent, std::end(exponent), std::abs(number.exponent));
    text.append(exponent, written.ptr);
}

}  // namespace

std::string FormatGeneral(long double value, int precision) {
    if (value == 0) return "0";
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    precision = std::clamp(precision, 1, kRoundedDigits);
    Digits number = RoundTo18Digits(std::fabs(value));
    CutTo(number, precision);

    std::string text;
    if (std::signbit(value)) text.append(1, '-');
    const int integerDigits = number.exponent + 1;
    const char separator = DecimalSeparator();
    if (integerDigits >= -3 && integerDigits <= precision) {
        WriteFixed(number, integerDigits, separator, text);
    } else {
        WriteScientific(number, separator, text);
    }
    return text;
}

}  // namespace tubepi
