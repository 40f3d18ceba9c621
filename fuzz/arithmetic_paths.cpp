// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/arithmetic_paths.h"

#include "core/extended.h"
#include "core/numeric_fields.h"

namespace tubepi::fuzz {
#ifdef TUBEPI_ARITHMETIC_MPFR
namespace mpfr {
#else
namespace native {
#endif

namespace {

Extended Calculate(Operation operation, const Extended& left, const Extended& right, std::string_view text) {
    switch (operation) {
        case Operation::Add: return left + right;
        case Operation::Subtract: return left - right;
        case Operation::Multiply: return left * right;
        case Operation::Divide: return Divide(left, right);
        case Operation::SquareRoot: return SquareRoot(left);
        case Operation::Store: return Store(left);
        case Operation::Widen: return static_cast<float>(ToLongDouble(left));
        case Operation::Parse: return Store(Extended(ParseNumber(text)));
    }
    return 0.0f;
}

}  // namespace

PathResult Apply(Operation operation, long double left, long double right, std::string_view text) {
    PathResult result;
    try {
        const Extended value = Calculate(operation, Extended(left), Extended(right), text);
        result.value = ToLongDouble(value);
        result.scaledUp = ToLongDouble(value * Extended(0x1p+8000L));
    } catch (const FloatingPointError& error) {
        result.error = error.what();
    } catch (const ConversionError& error) {
        result.error = error.message();
    }
    return result;
}

}  // namespace native or mpfr
}  // namespace tubepi::fuzz
