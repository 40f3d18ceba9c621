/*
 * Turns doubles into text in two ways: the shortest form that reads back the same, and a form
 * rounded to a few digits for people. The rounded form is made in steps: Rounded picks fixed or
 * scientific notation, OneUnitUp raises the result if it fell below the value, and Tidy removes
 * needless zeros. All these steps look for a period, so WithSeparator must come last. Values that
 * are not finite are caught in the public functions before the steps begin.
 */
#include "sheet/writers/number_text.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>
#include <system_error>

namespace tubepi::sheet {

namespace {

// Stands where a figure is not finite, which the model never gives: never "inf" or "nan".
constexpr const char* kNoFigure = "—";

std::string WithSeparator(std::string text, char separator) {
    for (char& c : text) {
        if (c == '.') c = separator;
    }
    return text;
}

std::string DropTrailingZeros(std::string text) {
    // Without a point the zeros at the end count: 1200 must not become 12.
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    // A point left bare goes too: 12.00 becomes 12. and then 12.
    if (text.back() == '.') text.pop_back();
    return text;
}

// The decimal exponent of the leading digit once rounded to kShownDigits digits.
int ShownExponent(double value) {
    // The exponent is read from the rounded text because rounding can raise it: 99.996 becomes
    // 1.000e+02, so the result is 2, where the unrounded value would give 1.
    char buffer[32];
    const auto written = std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific,
                                       kShownDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    std::string_view exponent = text.substr(text.find('e') + 1);
    // std::from_chars does not accept a leading plus sign.
    if (exponent.front() == '+') exponent.remove_prefix(1);
    int result = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), result);
    return result;
}

// kShownDigits significant digits with the zeros kept, "e-05" style below 1e-4.
std::string Rounded(double value) {
    char buffer[352];  // room for the largest double written whole
    // The exponent sets the decimals: 123.456 has exponent 2 and gets 4 - 1 - 2 = 1, giving 123.5.
    // From exponent 3 up there are none, so 12345.6 gives 12346.
    const int exponent = ShownExponent(value);
    const auto written =
        exponent < -4 ? std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific,
                                      kShownDigits - 1)
                      : std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed,
                                      exponent >= kShownDigits - 1 ? 0 : kShownDigits - 1 - exponent);
    return std::string(buffer, written.ptr);
}

// The rounded text one unit higher in its last digit.
std::string OneUnitUp(std::string text) {
    // Only the digits before the exponent are raised.
    std::size_t last = text.find('e');
    if (last == std::string::npos) last = text.size();
    for (std::size_t i = last; i-- > 0;) {
        if (text[i] == '.') continue;
        if (text[i] != '9') {
            ++text[i];
            return text;
        }
        // A 9 turns to 0 and the carry moves left. If it passes the first digit, a 1 is put in
        // front: 99.99 becomes 100.00.
        text[i] = '0';
        if (i == 0 || text[i - 1] == '-') {
            text.insert(i, 1, '1');
            return text;
        }
    }
    return text;
}

double ValueOf(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Trailing zeros dropped, and "e-05" written "e-5".
std::string Tidy(const std::string& text) {
    const std::size_t e = text.find('e');
    if (e == std::string::npos) return DropTrailingZeros(text);
    // Skips the e and the sign, which is put back below. The loop leaves at least one digit of the
    // power.
    std::string_view power = std::string_view(text).substr(e + 2);
    while (power.size() > 1 && power.front() == '0') power.remove_prefix(1);
    return DropTrailingZeros(text.substr(0, e)) + "e" + text[e + 1] + std::string(power);
}

}  // namespace

std::string RoundTripText(double value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, std::end(buffer), value);
    return std::string(buffer, written.ptr);
}

std::string RoundTripText(double value, char separator) {
    if (!std::isfinite(value)) return kNoFigure;
    return WithSeparator(RoundTripText(value), separator);
}

std::string ShownText(double value, char separator) {
    if (!std::isfinite(value)) return kNoFigure;
    // Also keeps negative zero from showing as -0.
    if (value == 0) return "0";
    return WithSeparator(Tidy(Rounded(value)), separator);
}

std::string ShownTextRoundedUp(double value, char separator) {
    if (!std::isfinite(value)) return kNoFigure;
    if (value == 0) return "0";
    std::string text = Rounded(value);
    // The rounded text is read back to see which way it went: 12.341 gives 12.34, which is below,
    // so 12.35 is shown; 12.346 gives 12.35 at once and is kept.
    if (ValueOf(text) < value) text = OneUnitUp(text);
    return WithSeparator(Tidy(text), separator);
}

}  // namespace tubepi::sheet
