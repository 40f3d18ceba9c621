// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Properties of whatever the builder's sheet writes, shared by its fuzz targets.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz/properties.h"

namespace tubepi::fuzz {

// No word the sheet writes holds "inf" or "nan": where they stand, a number went wrong.
inline void RequireNoInfinityOrNaN(std::string_view written, std::string_view what) {
    std::string lower(written);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    Require(lower.find("inf") == std::string::npos && lower.find("nan") == std::string::npos,
            "never an infinity or a NaN written", std::string(what) + ":\n" + Printable(written));
}

// A JSON sheet parses, and so holds only finite numbers.
inline void RequireJson(std::string_view written) {
    Require(!nlohmann::json::parse(written, nullptr, false).is_discarded(), "the JSON sheet parses",
            Printable(written));
}

}  // namespace tubepi::fuzz
