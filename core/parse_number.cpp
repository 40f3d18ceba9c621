// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include <boost/multiprecision/cpp_int.hpp>

#include "core/numeric_fields.h"

namespace tubepi {

namespace {

using BigInteger = boost::multiprecision::cpp_int;

constexpr int kExponentDigitLimit = 500;

// The x87 extended format: a 64-bit mantissa whose last place is worth 2^-16445 at the
// least (denormals and the lowest binade) and 2^16320 at the most.
constexpr long kMantissaBits = 64;
constexpr long kLowestUnit = -16445;
constexpr long kHighestUnit = 16320;

// Every halfway point between neighbouring extended values is an odd number below 2^65 times
// a power of two no smaller than 2^-16446, so it has at most 11515 significant decimal
// digits. Digits past that many cannot carry a value across one: only whether any of them is
// non-zero matters. This bounds the work for texts of any length.
constexpr std::size_t kSignificantDigits = 11515;

// Beyond these decimal exponents of the leading digit, a value is refused (above the largest
// extended value, about 1.19e4932) or reads as zero (below half the smallest denormal, about
// 1.8e-4951).
constexpr long long kHighestLeadingExponent = 4932;
constexpr long long kLowestLeadingExponent = -4951;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void Reject(std::string_view text) {
    throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
}

// The value 0.d1d2d3... * 10^pointShift of the mantissa digits read, d1 the first non-zero one.
struct DecimalMantissa {
    std::string kept;           // d1d2... up to kSignificantDigits of them
    bool droppedNonZero = false;
    long long pointShift = 0;

    void Add(char digit, bool inFraction) {
        if (kept.empty() && digit == '0') {
            if (inFraction) --pointShift;
            return;
        }
        if (!inFraction) ++pointShift;
        if (kept.size() < kSignificantDigits) {
            kept.push_back(digit);
        } else {
            droppedNonZero = droppedNonZero || digit != '0';
        }
    }
};

BigInteger ToInteger(const std::string& digits) {
    BigInteger value = 0;
    for (std::size_t start = 0; start < digits.size(); start += 19) {
        std::uint64_t chunk = 0;
        std::uint64_t scale = 1;
        for (std::size_t i = start; i < digits.size() && i < start + 19; ++i) {
            chunk = chunk * 10 + static_cast<std::uint64_t>(digits[i] - '0');
            scale *= 10;
        }
        value = value * scale + chunk;
    }
    return value;
}

// The extended value nearest to numerator / denominator, ties to even; false when it lies
// beyond the extended range.
template <typename Integer>
bool RoundQuotient(Integer numerator, Integer denominator, long double& result) {
    namespace mp = boost::multiprecision;
    // Scaled so that the quotient has at least 66 bits: the mantissa, a rounding bit and one more.
    const long shift = kMantissaBits + 2 - (static_cast<long>(mp::msb(numerator)) - static_cast<long>(mp::msb(denominator)));
    if (shift > 0) {
        numerator <<= shift;
    } else {
        denominator <<= -shift;
    }
    Integer quotient;
    Integer remainder;
    mp::divide_qr(numerator, denominator, quotient, remainder);

    // value = (quotient + remainder / denominator) * 2^-shift
    const long quotientBits = static_cast<long>(mp::msb(quotient)) + 1;
    long unit = std::max(quotientBits - kMantissaBits - shift, kLowestUnit);
    const long dropped = unit + shift;  // at least 2
    std::uint64_t mantissa = 0;
    bool half = false;
    bool belowHalf = remainder != 0;
    if (dropped <= quotientBits) {
        mantissa = static_cast<std::uint64_t>(quotient >> dropped);
        half = mp::bit_test(quotient, static_cast<unsigned>(dropped - 1));
        belowHalf = belowHalf || static_cast<long>(mp::lsb(quotient)) < dropped - 1;
    }
    if (half && (belowHalf || (mantissa & 1) != 0)) {
        ++mantissa;
        if (mantissa == 0) {  // carried out of 64 bits
            mantissa = std::uint64_t{1} << 63;
            ++unit;
        }
    }
    if (unit > kHighestUnit) return false;
    result = std::ldexp(static_cast<long double>(mantissa), static_cast<int>(unit));
    return true;
}

// The extended value nearest to (digits + a sticky fraction) * 10^exponent, ties to even;
// false when it lies beyond the extended range.
bool RoundToExtended(const std::string& digits, bool sticky, long long exponent, long double& result) {
    // The texts people type: at most 19 digits scaled by at most 10^19. A whole number below
    // 2^64 is exact; the rest fit in fixed-size integers of 256 bits, which never allocate.
    constexpr long long kSmall = 19;
    if (!sticky && static_cast<long long>(digits.size()) <= kSmall && exponent >= -kSmall && exponent <= kSmall) {
        std::uint64_t value = 0;
        for (const char digit : digits) value = value * 10 + static_cast<std::uint64_t>(digit - '0');
        std::uint64_t power = 1;
        for (long long i = 0; i < std::llabs(exponent); ++i) power *= 10;
        if (exponent >= 0 && value <= std::numeric_limits<std::uint64_t>::max() / power) {
            result = static_cast<long double>(value * power);
            return true;
        }
        using SmallInteger = boost::multiprecision::uint256_t;
        return exponent >= 0 ? RoundQuotient(SmallInteger(value) * power, SmallInteger(1), result)
                             : RoundQuotient(SmallInteger(value), SmallInteger(power), result);
    }

    BigInteger numerator = ToInteger(digits);
    BigInteger denominator = 1;
    if (sticky) {
        // A non-zero tail below the last kept digit: one more digit of 1 stands in for it.
        numerator = numerator * 10 + 1;
        --exponent;
    }
    if (exponent >= 0) {
        numerator *= boost::multiprecision::pow(BigInteger(10), static_cast<unsigned>(exponent));
    } else {
        denominator = boost::multiprecision::pow(BigInteger(10), static_cast<unsigned>(-exponent));
    }
    return RoundQuotient(std::move(numerator), std::move(denominator), result);
}

}  // namespace

long double ParseNumber(std::string_view text) {
    const char separator = DecimalSeparator();
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == ' ') ++i;

    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    DecimalMantissa number;
    bool hasMantissa = false;
    for (; i < end && IsDigit(text[i]); ++i) {
        number.Add(text[i], false);
        hasMantissa = true;
    }
    if (i < end && text[i] == separator) {
        hasMantissa = true;
        for (++i; i < end && IsDigit(text[i]); ++i) number.Add(text[i], true);
    }
    if (!hasMantissa) Reject(text);

    long long exponent = 0;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        for (; i < end && IsDigit(text[i]); ++i) {
            if (exponent >= kExponentDigitLimit) Reject(text);
            exponent = exponent * 10 + (text[i] - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }

    while (i < end && text[i] == ' ') ++i;
    if (i != end) Reject(text);

    // Trailing zeros only scale, so without them more texts take the quick way; but where digits
    // were dropped, the last kept one marks the place of the sticky fraction.
    while (!number.droppedNonZero && !number.kept.empty() && number.kept.back() == '0') number.kept.pop_back();
    long double magnitude = 0;
    if (!number.kept.empty()) {
        const long long leadingExponent = number.pointShift + exponent - 1;
        if (leadingExponent > kHighestLeadingExponent) Reject(text);
        const long long lastExponent = number.pointShift + exponent - static_cast<long long>(number.kept.size());
        if (leadingExponent >= kLowestLeadingExponent &&
            !RoundToExtended(number.kept, number.droppedNonZero, lastExponent, magnitude)) {
            Reject(text);
        }
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace tubepi
