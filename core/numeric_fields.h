#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tubepi {

// what() is the text shown to the user, without the final period.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
