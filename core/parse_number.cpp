#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

#include "core/extended.h"
#include "core/numeric_fields.h"

namespace tubepi {

namespace {

constexpr int kExponentDigitLimit = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void Reject(std::string_view text) {
    throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
}

// The digits of a number read as an integer, and the power of ten that scales it.
struct DecimalNumber {
    Extended mantissa = 0;
    long long exponent = 0;
    // Zeros read but not yet multiplied in: trailing zeros go to the exponent instead, so
    // that a value of at most 19 significant digits keeps an exact mantissa.
    long long pendingZeros = 0;

    // Once the mantissa would leave the extended range, further digits only count towards
    // the exponent, so that a long fraction of a moderate value is not taken for an overflow.
    bool saturated = false;

    void AddDigit(char digit) {
        if (digit == '0' && !saturated) {
            if (mantissa != 0) ++pendingZeros;
            return;
        }
        for (; pendingZeros > 0; --pendingZeros) Accumulate(0);
        Accumulate(digit - '0');
    }

    // value * 10 + digit, rounded to 64 bits at each step
    void Accumulate(int digit) {
        const Extended next = saturated ? mantissa : mantissa * 10 + digit;
        saturated = saturated || std::isinf(next);
        if (saturated) {
            ++exponent;
            return;
        }
        mantissa = next;
    }
};

// 10^k for k <= 27 is exact in 64 bits, so one multiplication or division rounds correctly.
bool TryExactScale(const DecimalNumber& number, Extended& result) {
    constexpr Extended kTwoTo64 = 18446744073709551616.0L;
    if (number.mantissa >= kTwoTo64 || number.exponent < -27 || number.exponent > 27) return false;
    Extended power = 1;
    for (long long i = 0; i < std::llabs(number.exponent); ++i) power *= 10;
    result = number.exponent < 0 ? number.mantissa / power : number.mantissa * power;
    return true;
}

// mantissa * 10^exponent rounded once; false when beyond the extended range.
bool ScaleCorrectlyRounded(const DecimalNumber& number, Extended& result) {
    std::string text(5000, '\0');
    auto [digitsEnd, ec] = std::to_chars(text.data(), text.data() + text.size(), number.mantissa,
                                         std::chars_format::fixed, 0);
    if (ec != std::errc{}) return false;
    text.resize(static_cast<std::size_t>(digitsEnd - text.data()));
    text += 'e';
    text += std::to_string(number.exponent);

    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), result,
                                        std::chars_format::scientific);
    if (parsed.ec == std::errc{}) return true;
    const bool underflow = number.exponent < 0;
    if (parsed.ec != std::errc::result_out_of_range || !underflow) return false;
    // from_chars drops a result below the normal range; the C library rounds it to a
    // denormal. A private "C" locale keeps the user's locale out of it.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    result = strtold_l(text.c_str(), nullptr, cLocale);
    return true;
}

}  // namespace

long double ParseNumber(std::string_view text) {
    const char separator = DecimalSeparator();
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == ' ') ++i;

    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    DecimalNumber number;
    bool hasMantissa = false;
    for (; i < end && IsDigit(text[i]); ++i) {
        number.AddDigit(text[i]);
        hasMantissa = true;
    }
    if (i < end && text[i] == separator) {
        hasMantissa = true;
        for (++i; i < end && IsDigit(text[i]); ++i) {
            number.AddDigit(text[i]);
            --number.exponent;
        }
    }
    if (!hasMantissa) Reject(text);

    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        long long exponent = 0;
        for (; i < end && IsDigit(text[i]); ++i) {
            if (exponent >= kExponentDigitLimit) Reject(text);
            exponent = exponent * 10 + (text[i] - '0');
        }
        number.exponent += negativeExponent ? -exponent : exponent;
    }

    while (i < end && text[i] == ' ') ++i;
    if (i != end) Reject(text);

    number.exponent += number.pendingZeros;
    Extended magnitude = 0;
    if (number.mantissa != 0 && !TryExactScale(number, magnitude) &&
        !ScaleCorrectlyRounded(number, magnitude)) {
        Reject(text);
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace tubepi
