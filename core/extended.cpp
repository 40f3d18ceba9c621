// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/extended.h"

#include <cmath>

namespace tubepi {

#ifdef TUBEPI_ARITHMETIC_MPFR
inline namespace mpfr {
#else
inline namespace native {
#endif

namespace {

void Check(const Extended& value) {
    if (IsNaN(value)) throw FloatingPointError(kInvalidOperationText);
    if (IsInfinite(value)) throw FloatingPointError(kOverflowText);
}

}  // namespace

float Store(Extended value) {
    Check(value);
    const float stored = RoundToFloat(value);
    if (std::isinf(stored)) throw FloatingPointError(kOverflowText);
    return stored;
}

Extended Divide(Extended dividend, Extended divisor) {
    Check(dividend);
    Check(divisor);
    if (divisor == 0) {
        throw FloatingPointError(dividend == 0 ? kInvalidOperationText : kDivisionByZeroText);
    }
    Extended quotient = dividend / divisor;
    Check(quotient);
    return quotient;
}

Extended SquareRoot(Extended value) {
    Check(value);
    if (value < 0) throw FloatingPointError(kInvalidOperationText);
    return Sqrt(value);
}

}  // namespace native or mpfr
}  // namespace tubepi
