#pragma once

// The arithmetic rules of every calculation, in one place:
// - formulas are evaluated in 80-bit extended precision (`Extended`), in the order written;
// - a quantity is rounded to a 32-bit float once, where it is stored (`Store`);
// - overflow, division by zero and invalid operations raise `FloatingPointError`,
//   so no infinity or NaN ever reaches a field.
// Faults are found by checking values, not the FPU flags: at -O2 the compiler may move a
// long double -> float conversion past a flag test.

#include <cfloat>
#include <stdexcept>

namespace tubepi {

static_assert(LDBL_MANT_DIG == 64,
              "tubepi needs the 80-bit x87 extended long double (x86-64 with GCC or Clang)");

using Extended = long double;

// what() is the text shown to the user.
class FloatingPointError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kOverflowText = "Floating point overflow";
inline constexpr const char* kDivisionByZeroText = "Floating point division by zero";
inline constexpr const char* kInvalidOperationText = "Invalid floating point operation";

// Rounds to nearest (ties to even); a magnitude above the largest float raises overflow.
float Store(Extended value);

Extended Divide(Extended dividend, Extended divisor);

Extended SquareRoot(Extended value);

}  // namespace tubepi
