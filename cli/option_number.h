// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace tubepi::cli {

// A number as an option gives it: digits with a period or a comma as the decimal separator and
// an optional exponent, read to the nearest double. Anything else, and any value beyond the
// doubles (1e999) or not finite (nan, inf), gives nothing.
std::optional<double> ReadOptionNumber(std::string_view text);

}  // namespace tubepi::cli
