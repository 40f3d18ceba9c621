#pragma once

// The extended format in software over GNU MPFR, for processors whose long double is not the
// x87 type: a 64-bit mantissa, the x87 exponent range with gradual underflow, and round to
// nearest with ties to even after every operation. Infinities and NaNs arise as on the x87;
// the rules of core/extended.h turn them into errors. A value keeps its mantissa in place, so
// an operation allocates nothing.

#include <cstddef>

#include <mpfr.h>

namespace tubepi {
inline namespace mpfr {

class Extended {
public:
    Extended();
    Extended(float value);  // implicit, as a float operand widens in a formula
    // An extended value held by a long double, exactly (ParseNumber's results, constants).
    explicit Extended(long double value);
    Extended(const Extended& other);
    Extended& operator=(const Extended& other);

    friend Extended operator+(const Extended& left, const Extended& right);
    friend Extended operator-(const Extended& left, const Extended& right);
    friend Extended operator*(const Extended& left, const Extended& right);
    friend Extended operator/(const Extended& dividend, const Extended& divisor);
    friend bool operator==(const Extended& left, const Extended& right) {
        return mpfr_equal_p(left.value_, right.value_) != 0;
    }
    friend bool operator<(const Extended& left, const Extended& right) {
        return mpfr_less_p(left.value_, right.value_) != 0;
    }

    friend bool IsNaN(const Extended& value) { return mpfr_nan_p(value.value_) != 0; }
    friend bool IsInfinite(const Extended& value) { return mpfr_inf_p(value.value_) != 0; }
    friend float RoundToFloat(const Extended& value);
    friend Extended Sqrt(const Extended& value);
    friend long double ToLongDouble(const Extended& value);

private:
    static_assert(GMP_NUMB_BITS == 64, "the mantissa is kept in one 64-bit limb");
    static constexpr mpfr_prec_t kPrecision = 64;

    mp_limb_t limbs_[1];
    mpfr_t value_;
};

float RoundToFloat(const Extended& value);
Extended Sqrt(const Extended& value);
long double ToLongDouble(const Extended& value);

}  // namespace mpfr
}  // namespace tubepi
