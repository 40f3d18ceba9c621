// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Property checks shared by the fuzz targets. A broken property is named on stderr and aborts,
// which libFuzzer reports as a crash and saves the input that caused it.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/numeric_fields.h"
#include "core/outcome.h"

namespace tubepi::fuzz {

// Control bytes escaped and long texts cut, so a report stays readable; the Russian texts are
// left as they are.
inline std::string Printable(std::string_view text) {
    constexpr std::size_t kShown = 120;
    std::string shown;
    for (const char c : text.substr(0, kShown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            shown += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    if (text.size() > kShown) shown += "... (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

[[noreturn]] inline void Fail(std::string_view property, std::string_view detail) {
    std::fprintf(stderr, "\nPROPERTY VIOLATED: %.*s\n%.*s\n", static_cast<int>(property.size()),
                 property.data(), static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void Require(bool holds, std::string_view property, std::string_view detail = {}) {
    if (!holds) Fail(property, detail);
}

// The first input byte chooses the decimal separator, so both are fuzzed.
inline char SeparatorFrom(std::uint8_t byte) { return (byte & 1) != 0 ? ',' : '.'; }

inline std::string ConversionErrorText(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}

inline bool AllDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Checks that `text` is what FormatGeneral writes for a finite value at `precision` with the
// current separator, and returns its value read back.
inline long double CheckFormatted(std::string_view text, int precision) {
    const std::string shown = "text '" + Printable(text) + "' at P = " + std::to_string(precision);
    const char separator = DecimalSeparator();
    std::string_view rest = text;
    if (rest.starts_with('-')) rest.remove_prefix(1);
    const std::size_t e = rest.find('E');
    const std::string_view mantissa = rest.substr(0, e);
    const std::size_t point = mantissa.find(separator);
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : mantissa.substr(point + 1);
    Require(!whole.empty() && AllDigits(whole) && AllDigits(fraction), "digits around one separator", shown);
    Require(point == std::string_view::npos || (!fraction.empty() && fraction.back() != '0'),
            "a separator only before digits, no trailing zero", shown);

    const std::string digits = std::string(whole) + std::string(fraction);
    const std::size_t firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos) {
        Require(text == "0", "zero is written \"0\"", shown);
        return 0;
    }
    Require(digits.size() - firstSignificant <= static_cast<std::size_t>(precision),
            "no more significant digits than asked", shown);

    int integerDigits = 0;  // k of 0.d1d2... x 10^k
    if (e != std::string_view::npos) {
        std::string_view exponent = rest.substr(e + 1);
        const bool negative = exponent.starts_with('-');
        if (negative) exponent.remove_prefix(1);
        Require(!exponent.empty() && exponent.size() <= 5 && AllDigits(exponent) && exponent[0] != '0'
                    && whole.size() == 1 && whole != "0",
                "scientific: one leading digit, exponent without sign or leading zeros", shown);
        integerDigits = (negative ? -1 : 1) * std::stoi(std::string(exponent)) + 1;
        Require(integerDigits < -3 || integerDigits > precision, "scientific outside fixed range", shown);
    } else {
        Require(whole == "0" || whole[0] != '0', "no leading zero", shown);
        integerDigits = whole == "0" ? -static_cast<int>(fraction.find_first_not_of('0'))
                                     : static_cast<int>(whole.size());
        Require(integerDigits >= -3 && integerDigits <= precision, "fixed only inside its range", shown);
    }
    try {
        return ParseNumber(text);
    } catch (const ConversionError&) {
        Fail("a formatted text parses back", shown);
    }
}

// How a calculation reads an input field: an empty text reads as "0"; a text that does not
// parse, or whose value is too large for a float, ends the calculation with this error.
inline std::optional<Message> ReadingError(std::string_view text) {
    if (text.empty()) return std::nullopt;
    try {
        if (std::isinf(static_cast<float>(ParseNumber(text)))) {
            return Message{MessageKind::Error, "Floating point overflow"};
        }
    } catch (const ConversionError&) {
        return Message{MessageKind::Error, ConversionErrorText(text)};
    }
    return std::nullopt;
}

// The value read from a field for which ReadingError gave no error.
inline float ReadValue(std::string_view text) {
    return text.empty() ? 0.0f : static_cast<float>(ParseNumber(text));
}

inline bool IsArithmeticError(const Message& message) {
    return message.kind == MessageKind::Error
           && (message.text == "Floating point overflow" || message.text == "Floating point division by zero"
               || message.text == "Invalid floating point operation");
}

inline std::string Describe(const CalculationOutcome& outcome) {
    std::string text;
    for (const FieldWrite& write : outcome.writes) {
        text += "  " + write.field + " := '" + Printable(write.text) + "'\n";
    }
    if (outcome.message) {
        text += outcome.message->kind == MessageKind::Notice ? "  notice: " : "  error: ";
        text += Printable(outcome.message->text) + "\n";
    }
    return text;
}

inline void RequireOutcome(bool holds, std::string_view property, const CalculationOutcome& outcome) {
    if (!holds) Fail(property, Describe(outcome));
}

// The outcome must be exactly these writes followed by this message.
inline void ExpectOutcome(const CalculationOutcome& outcome, const std::vector<FieldWrite>& writes,
                          const Message& message) {
    bool same = outcome.writes.size() == writes.size() && outcome.message
                && outcome.message->kind == message.kind && outcome.message->text == message.text;
    for (std::size_t i = 0; same && i < writes.size(); ++i) {
        same = outcome.writes[i].field == writes[i].field && outcome.writes[i].text == writes[i].text;
    }
    if (!same) {
        CalculationOutcome expected{writes, message};
        Fail("the input checks end the calculation as the rules say",
             "expected:\n" + Describe(expected) + "actual:\n" + Describe(outcome));
    }
}

}  // namespace tubepi::fuzz
