// SPDX-License-Identifier: GPL-3.0-or-later
// FormatGeneral on any 32-bit pattern at each precision the program uses: the general-format
// shape, a value within one unit of the last digit, and at P = 15 the same float read back.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/numeric_fields.h"
#include "fuzz/properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tubepi;
    using namespace tubepi::fuzz;
    float value = 0;
    if (size != 1 + sizeof value) return 0;
    SetDecimalSeparator(SeparatorFrom(data[0]));
    std::memcpy(&value, data + 1, sizeof value);

    char shownValue[32];
    std::snprintf(shownValue, sizeof shownValue, "%.9g", static_cast<double>(value));

    for (const int precision : {15, 7, 5, 4}) {
        const std::string text = FormatGeneral(value, precision);
        const std::string shown = std::string("value ") + shownValue + " at P = " + std::to_string(precision)
                                  + " gives '" + Printable(text) + "'";
        if (std::isnan(value)) {
            Require(text == "NAN", "NaN is written NAN", shown);
        } else if (std::isinf(value)) {
            Require(text == (value < 0 ? "-INF" : "INF"), "infinity is written INF", shown);
        } else if (value == 0) {
            Require(text == "0", "zero of either sign is written \"0\"", shown);
        } else {
            const long double back = CheckFormatted(text, precision);
            Require(std::signbit(back) == std::signbit(value), "the sign is kept", shown);
            // Half a unit of the P-th digit, doubled to cover the first rounding to 18 digits.
            Require(std::fabs(back - value) <= std::fabs(value) * std::pow(10.0L, 1 - precision),
                    "the text is the value rounded", shown);
            if (precision >= 9) {
                Require(static_cast<float>(back) == value, "the text reads back as the same float", shown);
            }
        }
    }
    return 0;
}
