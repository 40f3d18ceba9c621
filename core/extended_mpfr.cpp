// SPDX-License-Identifier: GPL-3.0-or-later
// The software path; compiled to nothing in a native build.
#ifdef TUBEPI_ARITHMETIC_MPFR

#include "core/extended_mpfr.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tubepi {
inline namespace mpfr {

Extended::Extended(long double value) {
    *this = Rounded([&](mpfr_ptr result) { return mpfr_set_ld(result, value, MPFR_RNDN); });
}

// Rounded from the mantissa's bits: a general conversion costs more than the rest of a store.
float RoundToFloat(const Extended& value) {
    if (!mpfr_regular_p(value.value_)) return mpfr_get_flt(value.value_, MPFR_RNDN);  // 0, inf, NaN
    // value = 0.m * 2^e, m in [1/2, 1); a float keeps 24 bits, and fewer below 2^-126 down to
    // a last place of 2^-149.
    const mpfr_exp_t exponent = mpfr_get_exp(value.value_);
    const mpfr_exp_t keptBits = std::min<mpfr_exp_t>(24, exponent + 149);
    if (keptBits < 0) return mpfr_signbit(value.value_) ? -0.0f : 0.0f;  // below half of 2^-149
    const std::uint64_t mantissa = value.limbs_[0];
    const int droppedBits = 64 - static_cast<int>(keptBits);
    std::uint64_t kept = keptBits == 0 ? 0 : mantissa >> droppedBits;
    const std::uint64_t half = std::uint64_t{1} << (droppedBits - 1);
    const std::uint64_t rest = mantissa & ((half << 1) - 1);  // all dropped bits
    if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
    // Exact, or an infinity where the rounded value reaches 2^128.
    const float magnitude = std::ldexp(static_cast<float>(kept), static_cast<int>(exponent - keptBits));
    return mpfr_signbit(value.value_) ? -magnitude : magnitude;
}

long double ToLongDouble(const Extended& value) { return mpfr_get_ld(value.value_, MPFR_RNDN); }

}  // namespace mpfr
}  // namespace tubepi

#endif  // TUBEPI_ARITHMETIC_MPFR
