// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The arithmetic rules of every calculation, in one place:
// - formulas are evaluated in 80-bit extended precision (`Extended`: a 64-bit mantissa, the
//   x87 exponent range with denormals, round to nearest, ties to even), in the order written;
// - a quantity is rounded to a 32-bit float once, where it is stored (`Store`);
// - overflow, division by zero and invalid operations raise `FloatingPointError`,
//   so no infinity or NaN ever reaches a field.
// Faults are found by checking values, not the FPU flags: at -O2 the compiler may move a
// long double -> float conversion past a flag test.
//
// Where long double is the x87 format it is `Extended` itself; elsewhere (or when built with
// TUBEPI_ARITHMETIC_MPFR) `Extended` is a software type over GNU MPFR giving the same bits.
// Each way lives in its own inline namespace, so both can be linked into one program to be
// compared.

#include <stdexcept>

#ifdef TUBEPI_ARITHMETIC_MPFR
#include "core/extended_mpfr.h"
#else
#include <cfloat>
#include <cmath>
#endif

namespace tubepi {

// what() is the text shown to the user.
class FloatingPointError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kOverflowText = "Floating point overflow";
inline constexpr const char* kDivisionByZeroText = "Floating point division by zero";
inline constexpr const char* kInvalidOperationText = "Invalid floating point operation";

#ifdef TUBEPI_ARITHMETIC_MPFR
inline namespace mpfr {
#else
inline namespace native {

static_assert(LDBL_MANT_DIG == 64 && LDBL_MIN_EXP == -16381 && LDBL_MAX_EXP == 16384,
              "the native arithmetic needs the x87 extended long double; build with "
              "TUBEPI_ARITHMETIC=mpfr elsewhere");

using Extended = long double;

inline bool IsNaN(Extended value) { return std::isnan(value); }
inline bool IsInfinite(Extended value) { return std::isinf(value); }
inline float RoundToFloat(Extended value) { return static_cast<float>(value); }
inline Extended Sqrt(Extended value) { return std::sqrt(value); }
inline long double ToLongDouble(Extended value) { return value; }
#endif

// Rounds to nearest (ties to even); a magnitude above the largest float raises overflow.
float Store(Extended value);

Extended Divide(Extended dividend, Extended divisor);

Extended SquareRoot(Extended value);

}  // namespace native or mpfr
}  // namespace tubepi
