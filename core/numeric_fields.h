// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tubepi {

// The text shown to the user, without the final period. It quotes the field text unchanged,
// NUL bytes included, so read it from message(): what() ends at the first NUL.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& message)
        : std::runtime_error(message), message_(message) {}
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

// The regional decimal separator in force; '.' until the program sets it.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// The character an input field inserts for a typed key; U'\0' inserts nothing.
char32_t FilterNumericKey(char32_t key, std::string_view fieldText);

// Field text to an extended value; throws ConversionError.
long double ParseNumber(std::string_view text);

// General format with `precision` significant digits (clamped to 1..18).
std::string FormatGeneral(long double value, int precision);

}  // namespace tubepi
