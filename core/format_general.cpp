#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/numeric_fields.h"

namespace tubepi {

namespace {

constexpr int kRoundedDigits = 18;

// The magnitude rounded to 18 significant digits (ties to even): d1..d18 and the decimal
// exponent of d1.
struct Digits18 {
    std::string digits;
    int exponent = 0;
};

Digits18 RoundTo18Digits(long double magnitude) {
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
    Digits18 result;
    result.digits.reserve(kRoundedDigits);
    result.digits += buffer[0];
    result.digits.append(buffer + 2, kRoundedDigits - 1);
    const char* exponentText = buffer + kRoundedDigits + 2;
    if (*exponentText == '+') ++exponentText;
    std::from_chars(exponentText, written.ptr, result.exponent);
    return result;
}

// Cut to `precision` digits; only the first dropped digit decides the rounding.
void CutTo(Digits18& number, int precision) {
    if (precision >= kRoundedDigits) return;
    const bool roundUp = number.digits[precision] >= '5';
    number.digits.resize(precision);
    if (!roundUp) return;
    auto digit = number.digits.rbegin();
    for (; digit != number.digits.rend() && *digit == '9'; ++digit) *digit = '0';
    if (digit == number.digits.rend()) {
        number.digits.assign(1, '1');
        ++number.exponent;
    } else {
        ++*digit;
    }
}

std::string WriteFixed(const std::string& digits, int integerDigits, char separator) {
    std::string text;
    if (integerDigits <= 0) {
        text.append(1, '0').append(1, separator).append(-integerDigits, '0').append(digits);
        return text;
    }
    const auto whole = static_cast<std::size_t>(integerDigits);
    if (digits.size() <= whole) return text.append(digits).append(whole - digits.size(), '0');
    return text.append(digits, 0, whole).append(1, separator).append(digits, whole);
}

std::string WriteScientific(const std::string& digits, int exponent, char separator) {
    std::string text(1, digits[0]);
    if (digits.size() > 1) text += separator + digits.substr(1);
    text += 'E';
    if (exponent < 0) text += '-';
    text += std::to_string(std::abs(exponent));
    return text;
}

}  // namespace

std::string FormatGeneral(long double value, int precision) {
    if (value == 0) return "0";
    if (std::isnan(value)) return "NAN";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "INF";

    precision = std::clamp(precision, 1, kRoundedDigits);
    Digits18 number = RoundTo18Digits(std::fabs(value));
    CutTo(number, precision);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);

    // value = 0.d1d2...dn * 10^integerDigits
    const int integerDigits = number.exponent + 1;
    const char separator = DecimalSeparator();
    if (integerDigits >= -3 && integerDigits <= precision) {
        return sign + WriteFixed(number.digits, integerDigits, separator);
    }
    return sign + WriteScientific(number.digits, number.exponent, separator);
}

}  // namespace tubepi
