// The software path; compiled to nothing in a native build.
#ifdef TUBEPI_ARITHMETIC_MPFR

#include "core/extended_mpfr.h"

#include <algorithm>
#include <iterator>

namespace tubepi {
inline namespace mpfr {

namespace {

// The x87 range in MPFR's terms, a mantissa in [1/2, 1): the largest value lies just below
// 2^16384 and the smallest denormal is 2^-16445.
constexpr mpfr_exp_t kLowestExponent = -16444;
constexpr mpfr_exp_t kHighestExponent = 16384;

// MPFR keeps the exponent range per thread.
void UseExtendedRange() {
    thread_local bool set = false;
    if (!set) {
        mpfr_set_emin(kLowestExponent);
        mpfr_set_emax(kHighestExponent);
        set = true;
    }
}

// A result rounded to 64 bits is rounded once more, without a second rounding error, where
// it falls among the denormals; `ternary` tells which way the first rounding went.
void Subnormalize(mpfr_ptr value, int ternary) { mpfr_subnormalize(value, ternary, MPFR_RNDN); }

}  // namespace

Extended::Extended() : limbs_{} {
    mpfr_custom_init(limbs_, kPrecision);
    mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, kPrecision, limbs_);
}

Extended::Extended(float value) : Extended() {
    mpfr_set_flt(value_, value, MPFR_RNDN);  // exact
}

Extended::Extended(long double value) : Extended() {
    UseExtendedRange();
    Subnormalize(value_, mpfr_set_ld(value_, value, MPFR_RNDN));
}

Extended::Extended(const Extended& other) { *this = other; }

Extended& Extended::operator=(const Extended& other) {
    std::copy(std::begin(other.limbs_), std::end(other.limbs_), limbs_);
    *value_ = *other.value_;
    mpfr_custom_move(value_, limbs_);
    return *this;
}

Extended operator+(const Extended& left, const Extended& right) {
    UseExtendedRange();
    Extended sum;
    Subnormalize(sum.value_, mpfr_add(sum.value_, left.value_, right.value_, MPFR_RNDN));
    return sum;
}

Extended operator-(const Extended& left, const Extended& right) {
    UseExtendedRange();
    Extended difference;
    Subnormalize(difference.value_, mpfr_sub(difference.value_, left.value_, right.value_, MPFR_RNDN));
    return difference;
}

Extended operator*(const Extended& left, const Extended& right) {
    UseExtendedRange();
    Extended product;
    Subnormalize(product.value_, mpfr_mul(product.value_, left.value_, right.value_, MPFR_RNDN));
    return product;
}

Extended operator/(const Extended& dividend, const Extended& divisor) {
    UseExtendedRange();
    Extended quotient;
    Subnormalize(quotient.value_, mpfr_div(quotient.value_, dividend.value_, divisor.value_, MPFR_RNDN));
    return quotient;
}

bool operator==(const Extended& left, const Extended& right) { return mpfr_equal_p(left.value_, right.value_) != 0; }

bool operator<(const Extended& left, const Extended& right) { return mpfr_less_p(left.value_, right.value_) != 0; }

bool IsNaN(const Extended& value) { return mpfr_nan_p(value.value_) != 0; }

bool IsInfinite(const Extended& value) { return mpfr_inf_p(value.value_) != 0; }

float RoundToFloat(const Extended& value) { return mpfr_get_flt(value.value_, MPFR_RNDN); }

Extended Sqrt(const Extended& value) {
    UseExtendedRange();
    Extended root;
    Subnormalize(root.value_, mpfr_sqrt(root.value_, value.value_, MPFR_RNDN));
    return root;
}

long double ToLongDouble(const Extended& value) { return mpfr_get_ld(value.value_, MPFR_RNDN); }

}  // namespace mpfr
}  // namespace tubepi

#endif  // TUBEPI_ARITHMETIC_MPFR
