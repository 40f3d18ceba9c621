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
    friend bool operator==(const Extended& left, const Extended& right);
    friend bool operator<(const Extended& left, const Extended& right);

    friend bool IsNaN(const Extended& value);
    friend bool IsInfinite(const Extended& value);
    friend float RoundToFloat(const Extended& value);
    friend Extended Sqrt(const Extended& value);
    friend long double ToLongDouble(const Extended& value);

private:
    static constexpr mpfr_prec_t kPrecision = 64;
    static constexpr std::size_t kLimbs = (kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;

    mp_limb_t limbs_[kLimbs];
    mpfr_t value_;
};

bool IsNaN(const Extended& value);
bool IsInfinite(const Extended& value);
float RoundToFloat(const Extended& value);
Extended Sqrt(const Extended& value);
long double ToLongDouble(const Extended& value);

}  // namespace mpfr
}  // namespace tubepi
