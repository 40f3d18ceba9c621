#include "core/extended.h"

#include <cmath>

namespace tubepi {

namespace {

Extended Checked(Extended value) {
    if (std::isnan(value)) throw FloatingPointError(kInvalidOperationText);
    if (std::isinf(value)) throw FloatingPointError(kOverflowText);
    return value;
}

}  // namespace

float Store(Extended value) {
    const float stored = static_cast<float>(Checked(value));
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
    return std::sqrt(value);
}

}  // namespace tubepi
