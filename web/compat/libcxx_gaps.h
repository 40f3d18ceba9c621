// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Given to every C++ file of the browser build (-include): the C++20 parts that the libc++ of
// Debian's emscripten (libc++ 13) does not have yet and the sources use, std::bit_cast,
// std::ranges::find with a projection and <charconv> for floating point, so that the same
// sources build unchanged. The conversions go through musl's printf and
// strtod, which round exactly; WebAssembly has only the C locale, so the period is certain. The
// texts are those of the standard's to_chars: the same bytes as the native builds write.

#include <version>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <type_traits>

namespace std {

template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

namespace ranges {

template <class Range, class Value, class Projection>
constexpr auto find(Range& range, const Value& value, Projection projection) {
    auto at = std::begin(range);
    for (; at != std::end(range); ++at) {
        if (std::invoke(projection, *at) == value) break;
    }
    return at;
}

}  // namespace ranges

namespace tubepi_charconv {

template <class Float>
inline to_chars_result Written(char* first, char* last, const char* format, int precision, Float value) {
    char buffer[5000];
    const int length = is_same_v<Float, long double>
                           ? snprintf(buffer, sizeof buffer, format, precision, static_cast<long double>(value))
                           : snprintf(buffer, sizeof buffer, format, precision, static_cast<double>(value));
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    for (int i = 0; i < length; ++i) first[i] = buffer[i];
    return {first + length, errc()};
}

template <class Float>
inline to_chars_result Precise(char* first, char* last, Float value, chars_format format, int precision) {
    constexpr bool wide = is_same_v<Float, long double>;
    if (precision < 0) precision = 6;
    switch (format) {
        case chars_format::scientific: return Written(first, last, wide ? "%.*Le" : "%.*e", precision, value);
        case chars_format::fixed: return Written(first, last, wide ? "%.*Lf" : "%.*f", precision, value);
        case chars_format::hex: return Written(first, last, wide ? "%.*La" : "%.*a", precision, value);
        default: return Written(first, last, wide ? "%.*Lg" : "%.*g", precision, value);
    }
}

// The fewest significant digits that read back to the same double: in the form asked for, or
// else in the shorter of the fixed and the scientific form (fixed on a tie), as to_chars
// without a format writes it.
inline to_chars_result Shortest(char* first, char* last, double value, chars_format format = chars_format{}) {
    char buffer[64];
    int digits = 1;
    for (; digits < 17; ++digits) {
        snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
        if (strtod(buffer, nullptr) == value) break;
    }
    snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    string text(buffer);
    string sign;
    if (text.front() == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    const size_t e = text.find('e');
    string mantissa = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : string());
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    const int exponent = atoi(text.c_str() + e + 1);
    const int count = static_cast<int>(mantissa.size());
    string power = to_string(exponent < 0 ? -exponent : exponent);
    if (power.size() < 2) power.insert(0, 1, '0');
    const string scientific = mantissa.substr(0, 1) + (count > 1 ? "." + mantissa.substr(1) : string()) + "e" +
                              (exponent < 0 ? '-' : '+') + power;
    string fixed;
    if (exponent >= count - 1) {
        // An integer: its exact digits, as printf writes it.
        snprintf(buffer, sizeof buffer, "%.0f", __builtin_fabs(value));
        fixed = buffer;
    } else if (exponent >= 0) {
        fixed = mantissa.substr(0, exponent + 1) + "." + mantissa.substr(exponent + 1);
    } else {
        fixed = "0." + string(-exponent - 1, '0') + mantissa;
    }
    const string result = sign + (format == chars_format::scientific ? scientific
                                  : format == chars_format::fixed    ? fixed
                                  : fixed.size() <= scientific.size() ? fixed
                                                                      : scientific);
    if (result.size() > static_cast<size_t>(last - first)) return {last, errc::value_too_large};
    for (size_t i = 0; i < result.size(); ++i) first[i] = result[i];
    return {first + result.size(), errc()};
}

template <class Float>
inline from_chars_result Read(const char* first, const char* last, Float& value, chars_format format) {
    // strtod takes blanks, a plus sign and hexadecimal too, which from_chars does not.
    const char* at = first;
    if (at != last && *at == '-') ++at;
    if (at == last || !((*at >= '0' && *at <= '9') || *at == '.' || *at == 'i' || *at == 'I' || *at == 'n' ||
                        *at == 'N')) {
        return {first, errc::invalid_argument};
    }
    string text(first, last);
    if (at + 1 < last && at[0] == '0' && (at[1] == 'x' || at[1] == 'X')) text.resize(static_cast<size_t>(at + 1 - first));
    if (format == chars_format::fixed) {
        const size_t e = text.find_first_of("eE");
        if (e != string::npos) text.resize(e);
    }
    errno = 0;
    char* end = nullptr;
    const long double read = is_same_v<Float, long double> ? strtold(text.c_str(), &end)
                             : is_same_v<Float, float>     ? strtof(text.c_str(), &end)
                                                           : strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (format == chars_format::scientific && string(first, stop).find_first_of("eE") == string::npos) {
        return {first, errc::invalid_argument};
    }
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = static_cast<Float>(read);
    return {stop, errc()};
}

}  // namespace tubepi_charconv

inline to_chars_result to_chars(char* first, char* last, double value) {
    return tubepi_charconv::Shortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    return tubepi_charconv::Shortest(first, last, value, format);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format, int precision) {
    return tubepi_charconv::Precise(first, last, value, format, precision);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    return tubepi_charconv::Precise(first, last, value, format, precision);
}
inline to_chars_result to_chars(char* first, char* last, long double value, chars_format format, int precision) {
    return tubepi_charconv::Precise(first, last, value, format, precision);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format format = chars_format::general) {
    return tubepi_charconv::Read(first, last, value, format);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
    return tubepi_charconv::Read(first, last, value, format);
}
inline from_chars_result from_chars(const char* first, const char* last, long double& value,
                                    chars_format format = chars_format::general) {
    return tubepi_charconv::Read(first, last, value, format);
}

}  // namespace std

#endif
