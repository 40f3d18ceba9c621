// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/option_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace tubepi::cli {

std::optional<double> ReadOptionNumber(std::string_view text) {
    // from_chars alone takes "inf", "nan" and their kin: only digits, one separator, a sign
    // and an exponent may stand here.
    if (text.empty() || text.find_first_not_of("0123456789.,eE-+") != std::string_view::npos) return std::nullopt;
    if (std::count(text.begin(), text.end(), ',') + std::count(text.begin(), text.end(), '.') > 1) return std::nullopt;
    std::string number(text);
    std::replace(number.begin(), number.end(), ',', '.');
    double value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value, std::chars_format::general);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace tubepi::cli
