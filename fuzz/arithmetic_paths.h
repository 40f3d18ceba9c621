// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One operation of the arithmetic rules, as each path carries it out: the x87 long double
// (namespace native) and the software format over GNU MPFR (namespace mpfr).
// arithmetic_paths.cpp is compiled once for each, beside the rules compiled for each.

#include <string>
#include <string_view>

namespace tubepi::fuzz {

enum class Operation { Add, Subtract, Multiply, Divide, SquareRoot, Store, Widen, Parse };
inline constexpr int kOperationCount = 8;

struct PathResult {
    long double value = 0;  // the extended result, or the float result widened
    // value * 2^8000, exact: every bit of a denormal result shows here, even where the
    // conversion of the software value to long double would round it.
    long double scaledUp = 0;
    std::string error;      // the text of the error raised, empty when none
};

// Operands are extended values; Widen reads `left` as a float, Parse reads `text` as a field.
namespace native {
PathResult Apply(Operation operation, long double left, long double right, std::string_view text);
}
namespace mpfr {
PathResult Apply(Operation operation, long double left, long double right, std::string_view text);
}

}  // namespace tubepi::fuzz
