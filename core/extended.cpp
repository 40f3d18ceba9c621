#include "core/extended.h"

#include <cmath>

namespace tubepi {

#ifdef TUBEPI_ARITHMETIC_MPFR
inline namespace mpfr {
#else
inline namespace native {
#endif

namespace {

Extended Checked(const Extended& value) {
    if (IsNaN(value)) throw FloatingPointError(kInvalidOperationText);
    if (IsInfinite(value)) throw FloatingPointError(kOverflowText);
    return value;
}

}  // namespace

float Store(Extended value) {
    const float stored = RoundToFloat(Checked(value));
    if (std::isinf(stored)) throw FloatingPointError(kOverflowText);
    return stored;
}

Extended Divide(Extended dividend, Extended divisor) {
    Checked(dividend);
    Checked(divisor);
    if (divisor == 0) {
        throw FloatingPointError(dividend == 0 ? kInvalidOperationText : kDivisionByZeroText);
    }
    return Checked(dividend / divisor);
}

Extended SquareRoot(Extended value) {
    Checked(value);
    if (value < 0) throw FloatingPointError(kInvalidOperationText);
    return Sqrt(value);
}

}  // namespace native or mpfr
}  // namespace tubepi
