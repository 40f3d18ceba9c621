// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The extended format in software over GNU MPFR, for processors whose long double is not the
// x87 type: a 64-bit mantissa, the x87 exponent range with gradual underflow, and round to
// nearest with ties to even after every operation. Infinities and NaNs arise as on the x87;
// the rules of core/extended.h turn them into errors. A value keeps its mantissa in place, so
// an operation allocates nothing; the operations are inline, as a calculation is mostly them.

#include <algorithm>
#include <bit>
#include <cstdint>

#include <mpfr.h>

namespace tubepi {
inline namespace mpfr {

class Extended {
public:
    Extended() : limbs_{} { mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, kPrecision, limbs_); }
    Extended(float value) : limbs_{} {  // implicit, as a float operand widens in a formula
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
    // An extended value held by a long double, exactly (ParseNumber's results, constants).
    explicit Extended(long double value);
    Extended(const Extended& other) : Extended() { *this = other; }
    Extended& operator=(const Extended& other) {
        limbs_[0] = other.limbs_[0];
        *value_ = *other.value_;
        mpfr_custom_move(value_, limbs_);
        return *this;
    }

    friend Extended operator+(const Extended& left, const Extended& right) {
        return Rounded([&](mpfr_ptr sum) { return mpfr_add(sum, left.value_, right.value_, MPFR_RNDN); });
    }
    friend Extended operator-(const Extended& left, const Extended& right) {
        return Rounded([&](mpfr_ptr difference) { return mpfr_sub(difference, left.value_, right.value_, MPFR_RNDN); });
    }
    friend Extended operator*(const Extended& left, const Extended& right) {
        return Rounded([&](mpfr_ptr product) { return mpfr_mul(product, left.value_, right.value_, MPFR_RNDN); });
    }
    friend Extended operator/(const Extended& dividend, const Extended& divisor) {
        return Rounded([&](mpfr_ptr quotient) { return mpfr_div(quotient, dividend.value_, divisor.value_, MPFR_RNDN); });
    }
    friend Extended Sqrt(const Extended& value) {
        return Rounded([&](mpfr_ptr root) { return mpfr_sqrt(root, value.value_, MPFR_RNDN); });
    }
    friend bool operator==(const Extended& left, const Extended& right) {
        return mpfr_equal_p(left.value_, right.value_) != 0;
    }
    friend bool operator<(const Extended& left, const Extended& right) {
        return mpfr_less_p(left.value_, right.value_) != 0;
    }

    friend bool IsNaN(const Extended& value) { return mpfr_nan_p(value.value_) != 0; }
    friend bool IsInfinite(const Extended& value) { return mpfr_inf_p(value.value_) != 0; }
    friend float RoundToFloat(const Extended& value);
    friend long double ToLongDouble(const Extended& value);

private:
    static_assert(GMP_NUMB_BITS == 64, "the mantissa is kept in one 64-bit limb");
    static constexpr mpfr_prec_t kPrecision = 64;
    // The x87 range in MPFR's terms, a mantissa in [1/2, 1): the largest value lies just below
    // 2^16384, the smallest normal one is 2^-16382 and the smallest denormal 2^-16445.
    static constexpr mpfr_exp_t kLowestExponent = -16444;
    static constexpr mpfr_exp_t kHighestExponent = 16384;
    static constexpr mpfr_exp_t kLowestNormalExponent = -16381;

    // MPFR keeps the exponent range per thread.
    static void UseExtendedRange() {
        thread_local bool set = false;
        if (!set) {
            mpfr_set_emin(kLowestExponent);
            mpfr_set_emax(kHighestExponent);
            set = true;
        }
    }

    // Runs an operation into a fresh value. Its result, rounded to 64 bits, is rounded once
    // more where it falls among the denormals, without a second rounding error: the ternary
    // value tells which way the first rounding went.
    template <typename Operation>
    static Extended Rounded(Operation operation) {
        UseExtendedRange();
        Extended result;
        const int ternary = operation(result.value_);
        if (mpfr_regular_p(result.value_) && mpfr_get_exp(result.value_) < kLowestNormalExponent) {
            mpfr_subnormalize(result.value_, ternary, MPFR_RNDN);
        }
        return result;
    }

    mp_limb_t limbs_[1];
    mpfr_t value_;
};

float RoundToFloat(const Extended& value);
long double ToLongDouble(const Extended& value);

}  // namespace mpfr
}  // namespace tubepi
