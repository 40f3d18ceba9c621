// The software path; compiled to nothing in a native build.
#ifdef TUBEPI_ARITHMETIC_MPFR

#include "core/extended_mpfr.h"

#include <algorithm>
#include <bit>
#include <cstdint>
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
// it falls among the denormals; `ternary` tells which way the first rounding went. Most
// results lie far above them, and the test for that is cheaper than the call.
void Subnormalize(mpfr_ptr value, int ternary) {
    constexpr mpfr_exp_t kLowestNormalExponent = kLowestExponent + 63;
    if (mpfr_regular_p(value) && mpfr_get_exp(value) < kLowestNormalExponent) {
        mpfr_subnormalize(value, ternary, MPFR_RNDN);
    }
}

}  // namespace

Extended::Extended() : limbs_{} {
    mpfr_custom_init(limbs_, kPrecision);
    mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, kPrecision, limbs_);
}

Extended::Extended(float value) : limbs_{} {
    // Laid straight into the mantissa: exact, and quicker than a conversion through double.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const unsigned biasedExponent = (bits >> 23) & 0xff;
    const std::uint32_t fraction = bits & 0x7fffff;
    int kind = MPFR_REGULAR_KIND;
    mpfr_exp_t exponent = 0;
    if (biasedExponent == 0xff) {
        kind = fraction != 0 ? MPFR_NAN_KIND : MPFR_INF_KIND;
    } else if (biasedExponent == 0 && fraction == 0) {
        kind = MPFR_ZERO_KIND;
    } else {
        // value = significand * 2^(e - 150), with e = 1 for a denormal
        const std::uint64_t significand = biasedExponent != 0 ? fraction | 0x800000 : fraction;
        const int width = std::bit_width(significand);
        limbs_[0] = significand << (64 - width);
        exponent = width + static_cast<mpfr_exp_t>(std::max(biasedExponent, 1u)) - 150;
    }
    mpfr_custom_init_set(value_, (bits >> 31) != 0 ? -kind : kind, exponent, kPrecision, limbs_);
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
